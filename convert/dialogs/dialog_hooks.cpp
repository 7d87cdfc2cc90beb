#include "convert/dialogs/dialog_hooks.h"

#include "convert/core/file_messages.h"
#include "convert/core/password.h"
#include "convert/dialogs/converter_context.h"
#include "convert/dialogs/custom_name_form.h"
#include "convert/dialogs/unit_database_editor.h"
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

bool RemoveDamagedPassword(ConverterContext& context, QWidget* parent)
{
    if (!context.AskYesNo(parent, DamagedPasswordQuestion(context.language)))
        return false;
    // Only a field still damaged goes: a password another copy has set meanwhile stays.
    const auto error = UpdateSettings(context.WorkFolder(), [](SettingsRecord& record) {
        if (StoredPasswordState(record) == StoredPassword::Damaged)
            record.Password.assign(kPasswordWidth, ' ');
    });
    if (error) {
        context.ShowWriteError(parent, error);
        return false;
    }
    return StoredPasswordState(ReadSettings(context.WorkFolder())) == StoredPassword::None;
}

} // namespace

// A file the editor cannot read whole is reported and left as it is.
void OpenUnitDatabaseEditor(ConverterContext& context, QWidget* parent)
{
    UnitDatabaseEditor editor(context, parent);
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
// right password is given. A damaged field, which no entry would match, is offered
// for removal instead of locking the user out.
bool CheckIfPassword(ConverterContext& context, QWidget* parent)
{
    context.accessGranted = false;
    switch (StoredPasswordState(ReadSettings(context.WorkFolder()))) {
    case StoredPassword::None:
        context.accessGranted = true;
        break;
    case StoredPassword::Set:
        ShowModal<PassWEnt_Form>(context, parent);
        break;
    case StoredPassword::Damaged:
        context.accessGranted = RemoveDamagedPassword(context, parent);
        break;
    }
    return context.accessGranted;
}

} // namespace convert
