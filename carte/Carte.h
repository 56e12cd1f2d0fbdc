#pragma once

#include <QDialog>

class FenetrePrincipale;

// The identity card of the element `Module1::numero`.
class Carte : public QDialog
{
    Q_OBJECT

public:
    explicit Carte(FenetrePrincipale &principale, QWidget *parent = nullptr);
    ~Carte() override;

private:
    FenetrePrincipale &m_principale;
};
