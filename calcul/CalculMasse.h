#pragma once

#include "Elements.h"

#include <QDialog>

class LigneResultat;
class QLabel;
class QLineEdit;
class QPushButton;
class TableConstituants;
struct Formule;

// The molar-mass calculator: the pupil types a formula and reads, as they
// type, its molar mass and the share of each element; an error is told in
// French under the field and marked in it, never in a message box.
class CalculMasse : public QDialog
{
    Q_OBJECT

public:
    explicit CalculMasse(QWidget *parent = nullptr, const Elements &elements = Elements::table());

Q_SIGNALS:
    // The pupil chose the row of element z (click or Enter): its card is asked for.
    void carteDemandee(int z);

private:
    void champFormule_Change();
    void boutonCopier_Click();
    void montre(const Formule &formule);
    void marqueErreur(qsizetype debut, qsizetype longueur);
    void annonce(QWidget *annonceur, const QString &texte);

    const Elements &m_elements;
    QLineEdit *champFormule = nullptr;
    QLabel *messageErreur = nullptr;
    LigneResultat *ligneResultat = nullptr;
    TableConstituants *tableConstituants = nullptr;
    QPushButton *boutonCopier = nullptr;
    QString m_copie;
};
