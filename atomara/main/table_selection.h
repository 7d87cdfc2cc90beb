#pragma once
// Selection and hover in the main window: a click on a tile, the arrows, Tab and
// Shift+Tab select; Enter and Space open the element information; the mouse over a
// tile, a tool bar button or the legend writes the status bar and sets the hint mode;
// right clicks open the popup menu. Each event is taken where it arrives, by filters on
// the widgets concerned.
#include <QColor>
#include <QEvent>
#include <QObject>

class QMouseEvent;
class QKeyEvent;

namespace atomara {

class AtomaraSession;
class MainCommands;
class TElement;
class TfrmAtomara;

class TableSelection : public QObject {
    Q_OBJECT
public:
    TableSelection(TfrmAtomara& window, AtomaraSession& session, MainCommands& commands);

    // Once the tiles exist; the tiles made later are wired as they come.
    void Wire();

    void ElementClick(TElement* tile, Qt::MouseButton button);
    void Status(QObject* sender);
    void ClearStatus();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool KeyPress(QObject* receiver, const QKeyEvent& key);
    void FormKeyDown(int key);
    bool MouseEvent(QObject* watched, QEvent::Type type, const QMouseEvent& mouse);
    void RestoreNormalHints();
    void WireNewTiles();

    TfrmAtomara& window_;
    AtomaraSession& session_;
    MainCommands& commands_;
    QColor savedHintColor_;
    int wiredTiles_ = 0;
};

} // namespace atomara
