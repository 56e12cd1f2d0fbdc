#pragma once

#include <QLabel>

// A word of the window's text that leads somewhere: a stop of the tab order
// whose focus shows as a dotted frame, followed by a click, Enter or Space,
// and a link with a "press" action to assistive technologies. Unfocused, it
// looks exactly like the label it is.
class Lien : public QLabel
{
    Q_OBJECT

public:
    Lien(const QString &texte, QWidget *parent);

Q_SIGNALS:
    void suivi();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool m_enfonce = false;
};
