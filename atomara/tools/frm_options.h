#pragma once
// The options window: the colours of the table, its background and wallpaper, the
// element information window and the trend graph, each chosen on a small preview.
// Nothing outside changes until OK; every showing starts from the live colours.
#include "atomara/core/legend_colors.h"
#include "atomara/core/window_colors.h"
#include "atomara/session/settings_owner.h"

#include <QDialog>
#include <QPixmap>
#include <array>
#include <filesystem>

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace atomara {

class AtomaraSession;
class GraphPreview;

class TfrmOptions : public QDialog, public SettingsOwner {
    Q_OBJECT
public:
    // Centred over `mainWindow` unless the settings place it.
    TfrmOptions(AtomaraSession& session, const QWidget& mainWindow);

    // Set on the copy made during the main window's first show, while the element
    // information and graph windows do not exist yet: only the main page works then.
    bool StartupFlag = false;

    enum Page { TabMain = 0, TabInfo = 1, TabGraph = 2 };

    // The working copies the previews show.
    const LegendColors& TableColors() const { return tableColors_; }
    const InfoColors& InfoPreviewColors() const { return infoColors_; }

    // Handlers, for the controls and the tests.
    void ColorButtonClick(Legend legend);
    void BackColorClick(int item); // 0 the desktop's button face, 1 silver
    void BrowseClick();
    void InfoClick(InfoColor part);
    void UseDefaultClick(bool ticked);
    void GraphClick(GraphColor part);
    void UseDefaultGraphClick(bool ticked);
    void OKClick();

    QTabWidget* Pages() const { return PageControl_; }
    QCheckBox* UseDefault() const { return chkUseDefault_; }
    QCheckBox* UseDefaultGraph() const { return chkUseDefaultGraph_; }
    QLabel* InfoPart(InfoColor part) const { return infoParts_.at(static_cast<std::size_t>(part)); }
    QLabel* WallpaperPreview() const { return imgBackground_; }
    QPushButton* OKButton() const { return butOK_; }

    void StoreSettings(AtomaraSettings& settings) const override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* CreateMainPage();
    QWidget* CreateInfoPage();
    QWidget* CreateGraphPage();
    void CreateButtons();
    void ShowTableColors();
    void ShowInfoColors();
    std::optional<platform::TColor> ChooseColor(platform::TColor initial);

    AtomaraSession& session_;
    QTabWidget* PageControl_ = nullptr;
    std::array<QRadioButton*, 2> grpBackColor_{};
    QWidget* grpPreview_ = nullptr;
    std::array<QLabel*, kLegendCount> previewLabels_{};
    QLabel* imgBackground_ = nullptr;
    std::array<QLabel*, kInfoColorCount> infoParts_{};
    QCheckBox* chkUseDefault_ = nullptr;
    GraphPreview* graphPreview_ = nullptr;
    QCheckBox* chkUseDefaultGraph_ = nullptr;
    QPushButton* butOK_ = nullptr;

    LegendColors tableColors_ = kDefaultLegendColors;
    platform::TColor tableBackground_ = platform::clSilver;
    QPixmap wallpaper_;
    std::filesystem::path wallpaperFile_;
    InfoColors infoColors_ = kDefaultInfoColors;
    GraphColors graphColors_ = kDefaultGraphColors;
};

} // namespace atomara
