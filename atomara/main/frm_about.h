#pragma once
#include <QDialog>

class QLabel;

namespace atomara {

class AtomaraSession;

class TfrmAbout : public QDialog {
    Q_OBJECT
public:
    // Placed with its centre on the centre of `mainWindow` as it stands now.
    TfrmAbout(const AtomaraSession& session, const QWidget& mainWindow);

    void CenterOnScreen();
    void butOKClick() { close(); }

private:
    void FormCreate(const QWidget& mainWindow);
    QLabel* lblVer_;
};

} // namespace atomara
