#pragma once
// TWinBevel: an area framed by a sunken three-line edge.
#include <QWidget>

namespace atomara {

class TWinBevel : public QWidget {
    Q_OBJECT
public:
    explicit TWinBevel(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace atomara
