// Accepts exactly the texts that code page 1250 can hold.
#include "app/cp1250_validator.h"

#include "platform/cp1250.h"

Cp1250Validator::Cp1250Validator(QObject* parent) : QValidator(parent) {}

QValidator::State Cp1250Validator::validate(QString& input, int& /*pos*/) const {
  // A zero byte would end the stored text early.
  if (input.contains(QChar(u'\0'))) return Invalid;
  return representableInCp1250(input) ? Acceptable : Invalid;
}
