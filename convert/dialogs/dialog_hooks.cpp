#include "convert/dialogs/dialog_hooks.h"

#include "convert/core/file_messages.h"
#include "convert/core/password.h"
#include "convert/dialogs/converter_context.h"
#include "convert/dialogs/custom_name_form.h"
#include "convert/dialogs/form1.h"
#include "convert/dialogs/password_forms.h"
#include "convert/dialogs/temp_calc_form.h"
#include "platform/gui/dialogs.h"

namespace convert {
namespace {

template <typename Dialog>
void ShowModal(ConverterContext& context, QWidget* parent)
{
    Dialog dialog(context, parent);
    platform::CurrentDialogs().ShowModal(dialog);
}

} // namespace

// A file the editor cannot read whole is reported and left as it is.
void OpenUnitDatabaseEditor(ConverterContext& context, QWidget* parent)
{
    Form1 editor(context, parent);
    if (!editor.CanEdit()) {
        context.ShowMessage(parent, EditorRefusesMessage(context.language, editor.FileName(), editor.FileRead()));
        return;
    }
    platform::CurrentDialogs().ShowModal(editor);
}
void OpenCustomFileDialog(ConverterContext& context, QWidget* parent) { ShowModal<CustomNameForm>(context, parent); }
void OpenTemperatureConverter(ConverterContext& context, QWidget* parent) { ShowModal<TempCalcForm>(context, parent); }
void OpenPasswordDefinition(ConverterContext& context, QWidget* parent) { ShowModal<PassWDef_Form>(context, parent); }

// Without a password every guarded command runs at once; with one, only when the
// right password is given.
bool CheckIfPassword(ConverterContext& context, QWidget* parent)
{
    context.accessGranted = false;
    if (!HasPassword(ReadSettings(context.WorkFolder()))) {
        context.accessGranted = true;
        return true;
    }
    ShowModal<PassWEnt_Form>(context, parent);
    return context.accessGranted;
}

} // namespace convert
