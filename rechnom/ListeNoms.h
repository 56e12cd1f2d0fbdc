#pragma once

#include <QElapsedTimer>
#include <QListWidget>
#include <QStringList>

// The names in the order a French reader looks them up: letters compared
// without regard to case, an accented letter beside its base letter.
QStringList ordreAlphabetique(QStringList noms);

// The list of the search window. Typing letters moves the selection to the
// next name that begins with them, accents aside, so that "e" also reaches
// "étain"; Enter is reported to the window instead of being left to the list.
class ListeNoms : public QListWidget
{
    Q_OBJECT

public:
    explicit ListeNoms(QWidget *parent = nullptr);

    void keyboardSearch(const QString &search) override;

Q_SIGNALS:
    void toucheEntree();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QString m_saisie; // the letters typed in quick succession
    QElapsedTimer m_frappe; // since the last of them
};
