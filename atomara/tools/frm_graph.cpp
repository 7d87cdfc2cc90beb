#include "atomara/tools/frm_graph.h"

#include "atomara/main/frm_atomara.h"
#include "atomara/main/version.h"
#include "platform/gui/help_key.h"
#include "platform/gui/menu_commands.h"
#include "platform/gui/scaling.h"

#include <QMenu>
#include <QMenuBar>

namespace atomara {

TfrmGraph::TfrmGraph(TfrmAtomara* mainWindow)
    : QMainWindow(nullptr, Qt::Window)
    , main_(mainWindow)
{
    setWindowTitle(QStringLiteral("Trend Graph - Atomara"));
    resize(platform::DesignSize(560, 420));
    setMinimumSize(platform::DesignSize(287, 257));
    const GraphSettings& saved = main_->Settings().graph;
    savedBounds_ = saved.bounds;
    showSymbolPos_ = saved.showSymbolPos;
    propertyIndex_ = saved.property;
    defaultColours_ = saved.defaultColours;
    if (!defaultColours_)
        colors_ = saved.colors;
    QMenu* property = menuBar()->addMenu(QStringLiteral("&Property"));
    property->addSeparator();
    platform::OnTriggered(property->addAction(QStringLiteral("C&lose")), this, [this] { close(); });
    platform::InstallHelpKey(this, [this] { return main_->HelpFile(); }, help::TrendGraph);
}

void TfrmGraph::StoreSettings(AtomaraSettings& settings) const
{
    GraphSettings& graph = settings.graph;
    graph.bounds = savedBounds_;
    graph.bounds.maximized = isMaximized();
    if (!isMaximized()) {
        graph.bounds.left = x();
        graph.bounds.top = y();
        graph.bounds.width = width();
        graph.bounds.height = height();
    }
    graph.showSymbolPos = showSymbolPos_;
    graph.property = propertyIndex_;
    graph.defaultColours = defaultColours_;
    graph.colors = colors_;
}

} // namespace atomara
