// A validator for edit fields that feed fixed-width code-page 1250 byte fields: it refuses
// any character the code page cannot hold, so nothing is lost or garbled when stored.
#pragma once

#include <QValidator>

class Cp1250Validator : public QValidator {
  Q_OBJECT
 public:
  explicit Cp1250Validator(QObject* parent = nullptr);
  State validate(QString& input, int& pos) const override;
};
