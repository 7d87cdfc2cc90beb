// The converter's main window: building it, its menus and tool bar, languages,
// re-activation and help. Positions are twips, scaled once.
#include "convert/main/main_window.h"

#include "convert/core/captions.h"
#include "convert/core/categories.h"
#include "convert/core/file_messages.h"
#include "convert/core/settings_check.h"
#include "convert/dialogs/dialog_hooks.h"
#include "convert/main/search_by_typing.h"
#include "platform/core/file_errors.h"
#include "platform/core/text_trim.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/flex_grid.h"
#include "platform/gui/guard.h"
#include "platform/gui/menu_commands.h"
#include "platform/gui/paint_box.h"
#include "platform/gui/qt_translations.h"
#include "platform/gui/scaling.h"
#include "platform/gui/text.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QCompleter>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QToolButton>
#include <cstdio>

namespace convert {

using platform::TwipsPx;
using platform::TwipsRect;

namespace {

// The window's starting width in twips; the constructor converts it with TwipsPx for the first
// size and uses the same value as the minimum width.
constexpr int kWindowWidth = 9495;   // twips
constexpr int kWindowHeight = 6630;  // twips
// Height of the status strip; resizeEvent takes it off the bottom of the central widget, gives the
// rest to PictureBig_ and the strip to PictureStatus_.
constexpr int kStatusHeight = 270;   // twips
// Top of the result list in twips; the minimum window height is this plus 2000 twips, so the list
// keeps some room below the controls.
constexpr int kGridTop = 4080;       // twips
// PlaceResultList converts this to pixels and subtracts only a third of it; if TwipsPx(750) gave
// 50 px, 16 px would be left free below the list.
constexpr int kGridMargin = 750;     // twips below the grid
// The help topic F1 opens from anywhere in the window; Run's HelpContents opens topic 0 instead.
constexpr int kWorkingAreaHelpTopic = 5;

// A segment drawn on PictureBig_: the coordinates are twips converted with TwipsPx at paint time,
// while width goes to QPen unconverted.
struct TwipsLine {
    int x1, y1, x2, y2, width;
};

// Fraction bars, the hint lines from the two labels to the drop-down buttons of row 1,
// and the line above the result list.
constexpr std::array<TwipsLine, 7> kLines = {{
    {1560, 2160, 4680, 2160, 2},
    {6720, 2160, 9360, 2160, 2},
    {3120 + 240, 1215, 2640, 1800, 1},
    {3360 + 240, 1575, 2880, 1800, 1},
    {3120 + 240, 1215, 3120 + 240, 1215, 1},
    {3360 + 240, 1575, 3360 + 240, 1575, 1},
    {120, 3360, 9360, 3360, 2},
}};

// Creates a bold, centred label as a child of parent, so Qt's parent ownership deletes it; callers
// may drop the returned pointer, as the X and = labels do.
QLabel* BoldLabel(const QString& text, QWidget* parent, const QRect& geometry)
{
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    label->setGeometry(geometry);
    return label;
}

} // namespace

// Construction order matters: settings and language come first, the widgets next, and only then
// the texts and lists that fill those widgets.
MainWindow::MainWindow(std::filesystem::path workFolder, std::filesystem::path programFolder)
    : context_(std::move(workFolder), std::move(programFolder))
{
    setFont(platform::WindowFont(13));
    // The first start leaves an empty CONVERT.INI, which reads as the desktop's language,
    // no password and ten free slots.
    if (const auto error = EnsureSettingsFile(context_.WorkFolder()))
        std::fprintf(stderr, "convert: cannot create %s: %s\n", kSettingsFileName, error.message().c_str());
    // Read after EnsureSettingsFile so a first start reads the newly made file; a failed creation
    // is only reported on stderr and the read still goes ahead.
    settings_ = ReadSettings(context_.WorkFolder());
    context_.language = LanguageFromCode(settings_.Language);
    // Dialogs reset the inputs through this hook; clicking Reset runs ClearInputs through the
    // button's guarded connection.
    context_.resetInputs = [this] { ResetButton_->click(); };

    // The tool bar is a child of PictureBig_, and ApplyLanguage writes into the buttons, labels
    // and menus, so both need the working area and the menus built first.
    CreateWorkingArea();
    CreateToolBar();
    CreateMenus();
    setWindowTitle(QStringLiteral("Mensuro - engineering unit converter"));

    // The custom menu needs the actions made by CreateMenus; FillTypeLists names the categories in
    // context_.language, set above.
    LoadCustomMenu(settings_);
    ApplyLanguage();
    FillTypeLists(settings_);
    // Explain starts disabled; Activate and StartTemperatureConverter disable it again.
    ExplainButton_->setEnabled(false);

    resize(TwipsPx(kWindowWidth), TwipsPx(kWindowHeight));
    setMinimumSize(TwipsPx(kWindowWidth), TwipsPx(kGridTop + 2000));
    // Centres on the primary screen using the size just set; a 1920-pixel-wide screen and an
    // 800-pixel window give x = (1920 - 800) / 2 = 560.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move((screen->geometry().width() - width()) / 2, (screen->geometry().height() - height()) / 2);

    // A window-wide F1 shortcut, so it works whichever control has the focus.
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this, platform::Guarded([this] { context_.ShowHelp(kWorkingAreaHelpTopic); }));
}

// The widgets, menus and actions are children of this window and are deleted by Qt's parent
// ownership.
MainWindow::~MainWindow() = default;

void MainWindow::CreateWorkingArea()
{
    // The central widget is split by resizeEvent into the grey drawing area and the status strip;
    // no geometry is set here.
    auto* central = new QWidget(this);
    setCentralWidget(central);
    auto* big = new platform::PaintBox(central);
    PictureBig_ = big;
    big->setAutoFillBackground(true);
    QPalette grey = big->palette();
    grey.setColor(QPalette::Window, QColor(128, 128, 128));
    big->setPalette(grey);
    // The paint callback redraws each kLines segment on every paint; the two rows with equal start
    // and end points draw a single dot.
    big->OnPaint = [](QPainter& p) {
        for (const TwipsLine& line : kLines) {
            p.setPen(QPen(Qt::black, line.width));
            p.drawLine(TwipsPx(line.x1), TwipsPx(line.y1), TwipsPx(line.x2), TwipsPx(line.y2));
        }
    };

    // The status strip uses a light grey background with black text; the same palette is reused
    // for the result label.
    PictureStatus_ = new QLabel(central);
    PictureStatus_->setAutoFillBackground(true);
    QPalette light = PictureStatus_->palette();
    light.setColor(QPalette::Window, QColor(192, 192, 192));
    light.setColor(QPalette::WindowText, Qt::black);
    PictureStatus_->setPalette(light);
    PictureStatus_->setIndent(TwipsPx(60));

    // Starts at "1"; textChanged also fires when the text is set from code, so ValueInChange runs
    // on those changes too.
    ValueInBox_ = new QLineEdit(QStringLiteral("1"), big);
    ValueInBox_->setGeometry(TwipsRect(120, 2040, 1335, 285));
    connect(ValueInBox_, &QLineEdit::textChanged, this, platform::Guarded([this] { ValueInChange(); }));

    // Type box positions for rows 1 to 4 in twips: two columns at x 1560 and 3240, two lines at y
    // 1800 and 2280.
    constexpr std::array<QPoint, 4> inputAt = {QPoint(1560, 1800), QPoint(3240, 1800), QPoint(1560, 2280),
                                               QPoint(3240, 2280)};
    // The output unit boxes sit in the same pattern on the right, at x 6720 and 8160.
    constexpr std::array<QPoint, 4> outputAt = {QPoint(6720, 1800), QPoint(8160, 1800), QPoint(6720, 2280),
                                                QPoint(8160, 2280)};
    // A unit box given a text field that has a completer already is spared the default
    // one, which would be dropped at once, and its list is made when first opened: both
    // cost time at the start.
    QCompleter noCompletion;
    // Each unit box gets its own text field that already carries the shared empty completer before
    // setLineEdit is called.
    const auto unitEdit = [&noCompletion](QComboBox* box) {
        auto* edit = new QLineEdit(box);
        edit->setCompleter(&noCompletion);
        return edit;
    };
    // j is the 1-based row number the handlers and TypeIn(j) use; i is the matching 0-based index
    // into the arrays.
    for (int j = 1; j <= 4; ++j) {
        const auto i = static_cast<std::size_t>(j - 1);
        auto* type = new QComboBox(big);
        type->setGeometry(TwipsRect(inputAt[i].x(), inputAt[i].y(), 1455, 315));
        if (j == 4) {
            QFont bold = type->font();
            bold.setBold(true);
            type->setFont(bold);
        }
        // The unit box lies on the type box, 240 twips narrower, so that only the type
        // box's drop-down button shows beside its own.
        auto* unit = new QComboBox(big);
        unit->setLineEdit(unitEdit(unit));
        // NoInsert keeps Enter from adding the typed text to the unit list as a new item.
        unit->setInsertPolicy(QComboBox::NoInsert);
        AddSearchByTyping(unit); // a list of what the text finds, never completing "m" to "mm²"
        unit->setGeometry(TwipsRect(inputAt[i].x(), inputAt[i].y(), 1215, 315));
        auto* out = new QComboBox(big);
        out->setLineEdit(unitEdit(out));
        out->setInsertPolicy(QComboBox::NoInsert);
        AddSearchByTyping(out);
        out->setGeometry(TwipsRect(outputAt[i].x(), outputAt[i].y(), 1215, 315));
        // The output unit boxes start disabled.
        out->setEnabled(false);
        // Stored at index i so TypeIn(j), UnitIn(j) and UnitOut(j) find them with j - 1.
        TypeIn_[i] = type;
        UnitIn_[i] = unit;
        UnitOut_[i] = out;
        AddCategorySearchByTyping(type);
        // Each lambda captures its row j, so one handler method serves all four rows.
        connect(type, &QComboBox::activated, this, platform::Guarded([this, j](int) { TypeInClick(j); }));
        // editTextChanged fires on typing as well as when an item is chosen, so UnitInChange runs
        // for both.
        connect(unit, &QComboBox::editTextChanged, this, platform::Guarded([this, j](const QString&) { UnitInChange(j); }));
        connect(unit, &QComboBox::activated, this, platform::Guarded([this, j](int) { UnitInClick(j); }));
        connect(out, &QComboBox::activated, this, platform::Guarded([this, j](int) { UnitOutClick(j); }));
        // An editable box takes the focus itself and hands it to its text field unseen.
        unit->installEventFilter(this);
        out->installEventFilter(this);
    }

    // The X labels sit between the paired boxes of both rows on each side, and the = label between
    // the inputs and the result.
    BoldLabel(QStringLiteral("X"), big, TwipsRect(3000, 1800, 255, 255));
    BoldLabel(QStringLiteral("X"), big, TwipsRect(3000, 2280, 255, 255));
    BoldLabel(QStringLiteral("X"), big, TwipsRect(7920, 1800, 255, 255));
    BoldLabel(QStringLiteral("X"), big, TwipsRect(7920, 2280, 255, 255));
    BoldLabel(QStringLiteral("="), big, TwipsRect(4800, 2040, 135, 255));

    // The result is a label the user can select with the mouse but cannot edit.
    ValueOutLabel_ = new QLabel(big);
    ValueOutLabel_->setFrameStyle(QFrame::Box | QFrame::Plain);
    ValueOutLabel_->setAutoFillBackground(true);
    ValueOutLabel_->setPalette(light);
    ValueOutLabel_->setGeometry(TwipsRect(5040, 2040, 1575, 255));
    ValueOutLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    // The hint labels for type and unit; the thin lines in kLines run from them down towards the
    // row-1 boxes.
    KlickforTypeLabel_ = new QLabel(big);
    KlickforTypeLabel_->setGeometry(TwipsRect(3360, 1320, 4455, 255));
    KlickforUnitLabel_ = new QLabel(big);
    KlickforUnitLabel_->setGeometry(TwipsRect(3120, 960, 4335, 255));

    // Push buttons are created on PictureBig_ with no text; ApplyLanguage gives them their
    // captions.
    const auto button = [big](const QRect& geometry) {
        auto* b = new QPushButton(big);
        b->setGeometry(geometry);
        return b;
    };
    ExplainButton_ = button(TwipsRect(135, 2745, 2055, 375));
    ResetButton_ = button(TwipsRect(2520, 2760, 1335, 375));
    CalculateButton_ = button(TwipsRect(5160, 2760, 1335, 375));
    CopyButton_ = button(TwipsRect(6720, 2760, 2655, 375));
    ClearListButton_ = button(TwipsRect(135, 3600, 2055, 375));
    CopyMarkedButton_ = button(TwipsRect(5880, 3600, 3495, 375));
    connect(ExplainButton_, &QPushButton::clicked, this, platform::Guarded([this] { ExplainClick(); }));
    // Reset runs ClearInputs, the same path context_.resetInputs takes through click().
    connect(ResetButton_, &QPushButton::clicked, this, platform::Guarded([this] { ClearInputs(); }));
    connect(CalculateButton_, &QPushButton::clicked, this, platform::Guarded([this] { CalculateClick(); }));
    connect(CopyButton_, &QPushButton::clicked, this, platform::Guarded([this] { CopyClick(); }));
    connect(ClearListButton_, &QPushButton::clicked, this, platform::Guarded([this] { ClearListClick(); }));
    connect(CopyMarkedButton_, &QPushButton::clicked, this, platform::Guarded([this] { CopyMarkedClick(); }));

    // The two list buttons start hidden, like the result list itself.
    ClearListButton_->hide();
    CopyMarkedButton_->hide();
}

// The result list is hidden until the first result; it is made then, which spares the
// start-up its cost.
platform::FlexGrid* MainWindow::ResultList()
{
    // Made once and then reused; later calls return the same grid.
    if (resultList_)
        return resultList_;
    // One row and five columns, as a child of PictureBig_.
    resultList_ = new platform::FlexGrid(1, 5, PictureBig_);
    // The column widths add up to 1320 + 3010 + 200 + 1320 + 3010 = 8860 twips, within the
    // 9255-twip width PlaceResultList gives the grid.
    constexpr std::array<int, 5> widths = {1320, 3010, 200, 1320, 3010}; // twips
    for (int c = 0; c < 5; ++c)
        resultList_->SetColWidthTwips(c, widths[static_cast<std::size_t>(c)]);
    // The narrow 200-twip middle column is aligned left and bottom.
    resultList_->SetColAlignment(2, Qt::AlignLeft | Qt::AlignBottom);
    // Selects row 0 across columns 0 to 4.
    resultList_->SetSelection(0, 0, 0, 4);
    resultList_->hide();
    // Sized before it is returned so the first caller gets a placed grid, which is still hidden.
    PlaceResultList();
    return resultList_;
}

void MainWindow::PlaceResultList()
{
    // Does nothing until the list exists, which lets resizeEvent call it from the start.
    if (resultList_)
        resultList_->setGeometry(TwipsPx(120), TwipsPx(kGridTop), TwipsPx(9255),
                            std::max(TwipsPx(500), PictureBig_->height() - TwipsPx(kGridTop) - TwipsPx(kGridMargin) / 3));
}

void MainWindow::CreateToolBar()
{
    // A plain widget at the top left of PictureBig_ holds the tool buttons.
    auto* toolBar = new QWidget(PictureBig_);
    toolBar->setGeometry(TwipsRect(120, 0, 1485, 690));
    for (std::size_t i = 0; i < kToolBarCommands.size(); ++i) {
        const ToolBarCommand& row = kToolBarCommands[i];
        auto* button = new QToolButton(toolBar);
        // Button i sits at x = 480 * i twips with a 375-twip square, so index 2 starts at 960
        // twips.
        button->setGeometry(TwipsRect(480 * static_cast<int>(i), 120, 375, 375));
        button->setIcon(ToolBarPicture(row.picture));
        // The icon is 6 px smaller than the button so the button's frame stays visible around it.
        button->setIconSize(QSize(TwipsPx(375) - 6, TwipsPx(375) - 6));
        // NoFocus means clicking a tool button leaves the keyboard focus where it was.
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &QToolButton::clicked, this, platform::Guarded([this, command = row.command] { Run(command); }));
        toolButtons_[i] = button;
    }
}

// Tool buttons and menu items both go through here, so a command behaves the same from either.
void MainWindow::Run(Command command)
{
    switch (command) {
    case Command::TemperatureConverter: StartTemperatureConverter(); break;
    case Command::HelpContents:
        // SaveInputs records the chosen categories, which Activate later puts back into the type
        // boxes.
        SaveInputs();
        context_.ShowHelp(0);
        break;
    case Command::SaveResultList: SaveResultListClick(); break;
    case Command::Exit: close(); break;
    }
}

// Menus and actions are created with empty texts; ApplyLanguage fills in every caption.
void MainWindow::CreateMenus()
{
    File_ = menuBar()->addMenu(QString());
    Database_ = File_->addMenu(QString());
    // Opening the category menu saves the type boxes before a dialog can be started from it.
    connect(Database_, &QMenu::aboutToShow, this, platform::Guarded([this] { SaveInputs(); }));
    // One action per standard category, in the order of kStandardCategories; each captures its
    // category's stem by value.
    for (std::size_t i = 0; i < categoryActions_.size(); ++i) {
        QAction* action = Database_->addAction(QString());
        const std::string stem = kStandardCategories[i].stem;
        platform::OnTriggered(action, this, [this, stem] { OpenDatabase(stem); });
        categoryActions_[i] = action;
    }
    OtherCustom_ = Database_->addMenu(QString());
    // When any slot holds a stem the menu simply opens; when none does, the message is deferred
    // until the menus have closed.
    connect(OtherCustom_, &QMenu::aboutToShow, this, [this] {
        for (std::size_t slot = 0; slot < kCustomFileSlots; ++slot)
            if (!CustomFileStem(settings_, slot).empty())
                return;
        platform::RunAfterMenusClose(this, [this] { ShowMessage(NoCustomFilesMessage(context_.language), true); });
    });
    for (std::size_t i = 0; i < customFileActions_.size(); ++i) {
        QAction* action = OtherCustom_->addAction(QString());
        // The stem is read from the action's data when it is triggered, so slots refreshed by
        // LoadCustomMenu work without reconnecting.
        platform::OnTriggered(action, this, [this, action] { OpenDatabase(platform::ToAnsi(action->data().toString())); });
        customFileActions_[i] = action;
    }
    SaveResultList_ = File_->addAction(QString());
    // Saving the result list starts disabled.
    SaveResultList_->setEnabled(false);
    platform::OnTriggered(SaveResultList_, this, [this] { Run(Command::SaveResultList); });
    FileExit_ = File_->addAction(QString());
    platform::OnTriggered(FileExit_, this, [this] { Run(Command::Exit); });

    Optionen_ = menuBar()->addMenu(QString());
    TempConvert_ = Optionen_->addAction(QString());
    platform::OnTriggered(TempConvert_, this, [this] { Run(Command::TemperatureConverter); });
    CustomNamesEdit_ = Optionen_->addAction(QString());
    // Both the custom-names and password dialogs go through the password check and the
    // SaveInputs/Activate bracket of RunGuardedByPassword.
    platform::OnTriggered(CustomNamesEdit_, this, [this] { RunGuardedByPassword(&OpenCustomFileDialog); });
    Passwort_ = Optionen_->addAction(QString());
    platform::OnTriggered(Passwort_, this, [this] { RunGuardedByPassword(&OpenPasswordDefinition); });
    Sprache_ = Optionen_->addMenu(QString());
    // Language items are checkable; ApplyLanguage checks exactly the current one.
    for (std::size_t i = 0; i < kLanguageCommands.size(); ++i) {
        QAction* action = Sprache_->addAction(QString());
        action->setCheckable(true);
        const Language language = kLanguageCommands[i].language;
        platform::OnTriggered(action, this, [this, language] { SetLanguage(language); });
        languageActions_[i] = action;
    }
    Optionen_->addSeparator();
    // The help file is registered with SearchHelpAlso while the menu is being built; the returned
    // handler then saves the inputs and opens that file at topic 0.
    const auto otherHelp = [this](const char* file) {
        context_.SearchHelpAlso(file); // tables and formulas of no one language
        return [this, file] {
            SaveInputs();
            context_.ShowHelp(file, 0);
        };
    };
    Constants_ = Optionen_->addAction(QString());
    platform::OnTriggered(Constants_, this, otherHelp("constant.hlp"));
    Geometry_ = Optionen_->addAction(QString());
    platform::OnTriggered(Geometry_, this, otherHelp("geometry.hlp"));

    Help_ = menuBar()->addMenu(QString());
    // Opening the Help menu saves the type boxes, as the category menu does.
    connect(Help_, &QMenu::aboutToShow, this, platform::Guarded([this] { SaveInputs(); }));
    HelpIndex_ = Help_->addAction(QString());
    platform::OnTriggered(HelpIndex_, this, [this] { Run(Command::HelpContents); });
    HelpAbout_ = Help_->addAction(QString());
    // The box's title is the About item's text with its '&' mnemonic markers removed.
    platform::OnTriggered(HelpAbout_, this, [this] {
        SaveInputs();
        platform::CurrentDialogs().MessageBox(
            this, HelpAbout_->text().remove(QLatin1Char('&')),
            QStringLiteral("Mensuro\n\nEngineering unit converter: length, area, volume, mass, force, "
                           "pressure, density, energy, power, temperature, viscosity, time and your "
                           "own categories.\n\nFree software under the GNU General Public License, "
                           "version 3 or later."),
            platform::MessageIcon::Information, platform::MessageButtons::Ok);
    });
}

// Finds the action in the row of kLanguageCommands for the language; nullptr when no row matches.
QAction* MainWindow::LanguageAction(Language language) const
{
    for (std::size_t i = 0; i < kLanguageCommands.size(); ++i)
        if (kLanguageCommands[i].language == language)
            return languageActions_[i];
    return nullptr;
}

// Commands that may change data files ask for the password first.
void MainWindow::RunGuardedByPassword(void (*open)(ConverterContext&, QWidget*))
{
    // A failed password check returns before anything is saved or opened.
    if (!CheckIfPassword(context_, this))
        return;
    // The inputs are saved before the dialog and AfterDialog restores them through Activate once
    // it closes.
    SaveInputs();
    open(context_, this);
    AfterDialog();
}

void MainWindow::OpenDatabase(const std::string& stem)
{
    if (!CheckIfPassword(context_, this))
        return;
    // The editor is opened with context_.category set to the chosen stem.
    context_.category = stem;
    OpenUnitDatabaseEditor(context_, this);
    AfterDialog();
}

// The temperature converter needs no password; Explain is disabled again after it closes.
void MainWindow::StartTemperatureConverter()
{
    SaveInputs();
    OpenTemperatureConverter(context_, this);
    ExplainButton_->setEnabled(false);
    AfterDialog();
}

// A modal dialog has closed: the window becomes active again.
void MainWindow::AfterDialog() { Activate(); }

void MainWindow::ApplyLanguage()
{
    const Language l = context_.language;
    // Qt's own translations are switched too, so the standard buttons of message boxes follow the
    // chosen language.
    platform::UseQtTranslations(QString::fromLatin1(LanguageTag(l))); // the standard buttons of every box
    const auto text = [l](Caption caption) { return platform::FromAnsi(CaptionText(caption, l)); };
    for (std::size_t i = 0; i < kToolBarCommands.size(); ++i)
        toolButtons_[i]->setToolTip(text(kToolBarCommands[i].hint));
    CalculateButton_->setText(text(Caption::Calculate));
    CopyButton_->setText(text(Caption::CopyResult));
    CopyMarkedButton_->setText(text(Caption::CopyMarked));
    ClearListButton_->setText(text(Caption::ClearList));
    ExplainButton_->setText(text(Caption::Explain));
    // Explain is shown only in English; its enabled state is set elsewhere.
    ExplainButton_->setVisible(l == Language::English);
    ResetButton_->setText(text(Caption::Reset));
    KlickforTypeLabel_->setText(text(Caption::ClickForType));
    KlickforUnitLabel_->setText(text(Caption::ClickForUnit));
    File_->setTitle(text(Caption::File));
    Database_->setTitle(text(Caption::Database));
    for (std::size_t i = 0; i < categoryActions_.size(); ++i)
        categoryActions_[i]->setText(platform::FromAnsi(CategoryCaption(kStandardCategories[i], l)));
    OtherCustom_->setTitle(text(Caption::OtherCustom));
    SaveResultList_->setText(text(Caption::SaveResultList));
    FileExit_->setText(text(Caption::FileExit));
    Optionen_->setTitle(text(Caption::Options));
    CustomNamesEdit_->setText(text(Caption::CustomNamesEdit));
    TempConvert_->setText(text(Caption::TempConvert));
    Passwort_->setText(text(Caption::Password));
    Sprache_->setTitle(text(Caption::Language));
    for (std::size_t i = 0; i < kLanguageCommands.size(); ++i) {
        languageActions_[i]->setText(text(kLanguageCommands[i].text));
        languageActions_[i]->setChecked(kLanguageCommands[i].language == l);
    }
    Constants_->setText(text(Caption::Constants));
    Geometry_->setText(text(Caption::Geometry));
    Help_->setTitle(text(Caption::Help));
    HelpIndex_->setText(text(Caption::HelpIndex));
    HelpAbout_->setText(text(Caption::HelpAbout));
    PictureStatus_->setText(text(Caption::StatusNotice));
}

// Returns whatever text the status strip shows now.
QString MainWindow::StatusNotice() const { return PictureStatus_->text(); }

// Items show the category's name and carry its stem.
void MainWindow::FillTypeLists(const SettingsRecord& settings)
{
    // Each of the four type boxes is rebuilt: standard categories first with the stem as item
    // data, then the custom stems, and then no item is chosen.
    for (int j = 1; j <= 4; ++j) {
        QComboBox* type = TypeIn(j);
        type->clear();
        for (const StandardCategory& category : kStandardCategories)
            type->addItem(platform::FromAnsi(CategoryDisplayName(category.stem, context_.language)),
                          QString::fromLatin1(category.stem));
        AddCustomTypes(j, settings);
        // Index -1 leaves currentData invalid, so TypeStem(j) returns an empty string until a
        // category is picked.
        type->setCurrentIndex(-1);
    }
}

// A custom category uses its stem as both text and data; empty slots are skipped.
void MainWindow::AddCustomTypes(int j, const SettingsRecord& settings)
{
    for (std::size_t slot = 0; slot < settings.CustomFiles.size(); ++slot)
        if (const std::string stem = CustomFileStem(settings, slot); !stem.empty())
            TypeIn(j)->addItem(platform::FromAnsi(stem), platform::FromAnsi(stem));
}

// Free slots are hidden; the menu keeps its ten entries.
void MainWindow::LoadCustomMenu(const SettingsRecord& settings)
{
    // Free slots are hidden rather than removed, so CustomFileAction(slot) always matches its slot
    // number.
    for (std::size_t slot = 0; slot < customFileActions_.size(); ++slot) {
        const QString stem = platform::FromAnsi(CustomFileStem(settings, slot));
        customFileActions_[slot]->setText(stem);
        customFileActions_[slot]->setData(stem);
        customFileActions_[slot]->setVisible(!stem.isEmpty());
    }
}

// The language is written into the record as it is on disk now, so that nothing another
// copy of the program wrote meanwhile is undone.
void MainWindow::SetLanguage(Language language)
{
    // The new language is used even if writing fails; the error is shown and the refresh goes on.
    context_.language = language;
    const auto code = static_cast<std::int16_t>(language);
    if (const auto error = UpdateSettings(context_.WorkFolder(), [code](SettingsRecord& record) {
            record.Language = code;
        }))
        context_.ShowWriteError(this, error);
    // Re-read after the write so settings_ also holds what another copy of the program wrote.
    settings_ = ReadSettings(context_.WorkFolder());
    ApplyLanguage();
    FillTypeLists(settings_);
    // The inputs are cleared after the type lists have been refilled.
    ClearInputs();
}

void MainWindow::SaveInputs()
{
    // Row j's stem goes to index j - 1; a row with no category stores an empty string.
    for (int j = 1; j <= 4; ++j)
        savedTypes_[static_cast<std::size_t>(j - 1)] = TypeStem(j);
}

// Reads the chosen item's data; empty when no item is chosen.
std::string MainWindow::TypeStem(int j) const { return platform::ToAnsi(TypeIn(j)->currentData().toString()); }

// Each activation re-reads CONVERT.INI and rebuilds the menu and lists; the first one also offers
// the repair.
void MainWindow::Activate()
{
    if (!settingsChecked_) {
        settingsChecked_ = true;
        OfferSettingsRepair();
    }
    // Read after the repair so a repaired file is the one used.
    settings_ = ReadSettings(context_.WorkFolder());
    LoadCustomMenu(settings_);
    ApplyLanguage();
    FillTypeLists(settings_);
    ExplainButton_->setEnabled(false);
    for (int j = 1; j <= 4; ++j)
        TypeIn(j)->setCurrentIndex(
            TypeIn(j)->findData(platform::FromAnsi(savedTypes_[static_cast<std::size_t>(j - 1)])));
}

// A damaged CONVERT.INI is said once, at the start, and repaired if the user agrees;
// otherwise its unusable entries are skipped and the damaged password is offered for
// removal when it would be asked for.
void MainWindow::OfferSettingsRepair()
{
    // The snapshot taken while reading is handed to WriteSettings, so a change made on disk in
    // between shows up as ChangedOnDisk instead of being overwritten.
    platform::FileSnapshot onDisk;
    const SettingsRecord record = ReadSettings(context_.WorkFolder(), onDisk);
    const SettingsDamage damage = FindSettingsDamage(record);
    if (!damage.Any())
        return;
    // If the user declines, nothing is written.
    if (!context_.AskYesNo(this, SettingsDamageQuestion(context_.language, damage)))
        return;
    const auto error = WriteSettings(WithoutDamage(record), context_.WorkFolder(), onDisk);
    if (error == platform::FileError::ChangedOnDisk)
        ShowMessage(FileChangedMessage(context_.language, kSettingsFileName));
    else if (error)
        context_.ShowWriteError(this, error);
}

// Shows the message through the shared context with this window as parent.
void MainWindow::ShowMessage(const MessageText& message, bool information)
{
    context_.ShowMessage(this, message, information);
}

// Closing ends the program at once, help windows and all; nothing needs saving.
void MainWindow::closeEvent(QCloseEvent* event)
{
    // The base handler runs first; main connects closed to quit through a queued connection.
    QMainWindow::closeEvent(event);
    emit closed();
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    // The central widget's size is read after the base handler runs; the list is placed last
    // because its height derives from PictureBig_.
    QMainWindow::resizeEvent(event);
    QWidget* central = centralWidget();
    const int statusHeight = TwipsPx(kStatusHeight);
    PictureBig_->setGeometry(0, 0, central->width(), central->height() - statusHeight);
    PictureStatus_->setGeometry(0, central->height() - statusHeight, central->width(), statusHeight);
    PlaceResultList();
}

// Entering a unit box by a click, Tab or its list; the window coming back to the front
// is no entering (re-activation leaves Explain disabled), nor is a list or menu closing,
// such as the list of units found while typing, whose text would else be marked whole.
bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The cast is only made after the event type is checked as FocusIn, which the short-circuit of
    // && guarantees.
    const auto reason = [event] { return static_cast<QFocusEvent*>(event)->reason(); };
    if (event->type() == QEvent::FocusIn && reason() != Qt::ActiveWindowFocusReason
        && reason() != Qt::PopupFocusReason) {
        // Each row's input and output unit boxes are compared with the watched object, and the
        // matching handler runs through RunGuarded.
        for (int j = 1; j <= 4; ++j) {
            if (watched == UnitIn(j))
                platform::RunGuarded([this, j] { UnitInGotFocus(j); });
            else if (watched == UnitOut(j))
                platform::RunGuarded([this, j] { UnitOutGotFocus(j); });
        }
    }
    // The event always goes on to the base filter, so the box still receives its focus.
    return QMainWindow::eventFilter(watched, event);
}

} // namespace convert
