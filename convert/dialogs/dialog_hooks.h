#pragma once
// Entry points of the converter's dialogs. Each opens its dialog modally over `parent`
// and returns when it has closed; the main window then re-activates itself.

class QWidget;

namespace convert {

class ConverterContext;

void OpenUnitDatabaseEditor(ConverterContext& context, QWidget* parent);
void OpenCustomFileDialog(ConverterContext& context, QWidget* parent);
void OpenTemperatureConverter(ConverterContext& context, QWidget* parent);
void OpenPasswordDefinition(ConverterContext& context, QWidget* parent);

// The access check in front of the database functions; sets context.accessGranted
// and returns it.
bool CheckIfPassword(ConverterContext& context, QWidget* parent);

} // namespace convert
