// FileDialogColumns: the columns of the program's file dialogs (name, size, kind, date) in
// the language in use, whatever language the system's own locale speaks.
#pragma once

#include <QIdentityProxyModel>

class FileDialogColumns : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
};
