#include "convert/dialogs/dialog_hooks.h"

#include "convert/core/captions.h"
#include "convert/dialogs/converter_context.h"
#include "convert/dialogs/form1.h"

namespace convert {
namespace {

// The dialogs come with later versions; until then the user is told so.
void NotYetAvailable(ConverterContext& context, QWidget* parent)
{
    context.ShowMessage(parent, NotYetAvailableMessage(context.language), true);
}

} // namespace

void OpenUnitDatabaseEditor(ConverterContext& context, QWidget* parent) { ShowUnitDatabaseEditor(context, parent); }
void OpenCustomFileDialog(ConverterContext& context, QWidget* parent) { NotYetAvailable(context, parent); }
void OpenTemperatureConverter(ConverterContext& context, QWidget* parent) { NotYetAvailable(context, parent); }
void OpenPasswordDefinition(ConverterContext& context, QWidget* parent) { NotYetAvailable(context, parent); }

// Until the password dialogs exist there is nothing to ask.
bool CheckIfPassword(ConverterContext& context, QWidget*)
{
    context.accessGranted = true;
    return true;
}

} // namespace convert
