#pragma once

#include <QMargins>
#include <QWidget>

class QPlainTextEdit;

namespace ui {
class Zoom;
}

// A short page on Mendeleev, shown without blocking the main window.
class Mendel : public QWidget
{
    Q_OBJECT

public:
    explicit Mendel(QWidget *parent = nullptr);

    // Drawn at the zoom, and following it.
    void suitZoom(ui::Zoom &zoom);

protected:
    void showEvent(QShowEvent *event) override;
    void moveEvent(QMoveEvent *event) override;

private:
    void ecritPage();
    // The frame around the client area, as far as it is known yet.
    QMargins marges() const;
    void centre();

    QPlainTextEdit *page = nullptr;
    // The frame that the last centring allowed for.
    QMargins m_margesCentrees;
};
