#pragma once

#include "CaseElement.h"
#include "FenetrePrincipale.h"
#include "Surface.h"
#include "Zoom.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <vector>

class CalculMasse;
class JeuSurTableau;
class Mendel;
class QAbstractButton;
class QAction;
class QLabel;
class QMenu;
class QScreen;
class QToolButton;
class Rechnom;
class ReglageTemperature;
class Session;
class QAction;
struct PageTableau;

namespace aide {
class AccesAide;
} // namespace aide

namespace ui {
class ActionsImage;
class VueRetenue;
} // namespace ui

// The main window: the periodic table of the 103 elements, the key box, the
// colour modes and their legend, and the buttons that open everything else.
class Tableau : public QWidget, public FenetrePrincipale
{
    Q_OBJECT

public:
    explicit Tableau(Session &session);
    ~Tableau() override;

    // Shows the window as the screen allows: centred at its own size (times
    // the zoom) on a wide screen, maximised on a small one, or full screen.
    void affiche();

    // Entry points of the element boxes, also used by the search window.
    // An index outside 1..103 is ignored.
    void P_MouseMove(int index, int button = 0, int shift = 0, float x = 0, float y = 0);
    void P_Click(int index);

    // Redraws the 103 element pictures in the current mode.
    void desclass();
    // Redraws the legend of the current mode.
    void legende_Paint();

    // What a printed page of the table shows now.
    PageTableau pageImprimee() const;

    QPixmap imageCase(int z, qreal ratio) const override;
    QRect cadre() const override;
    void dechargeRecherche() override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void creeBarre();
    void creeCases();
    void creeCleEtLegende();
    void creeAide();
    void regleEcranLarge();
    void toucheCase(int z, Qt::Key touche);
    void focusCase(int z, bool focalise, Qt::FocusReason raison);
    void deplaceFocus(int z);
    void focaliseCase(int z);
    bool confirmeFermeture();
    void dessineCases();
    // The mode the boxes and the legend are drawn in: the session's, unless
    // an exercise hides it.
    int modeAffiche() const;
    void montreLegende();
    void jeuChange();
    void nommeCases();

    // The zoom (TableauZoom.cpp).
    void creeCommandesZoom();
    void suitEcran();
    void changeEcran(QScreen *ecran);
    void suisTailleDe(QScreen *ecran);
    void appliqueEcran();
    // The zoom level that fits the screen, or full screen.
    ui::Cadrage cadrageVoulu() const;
    // Applies it.
    void appliqueZoom();
    void recadrePleinEcran();
    void echelonneTout(ui::Cadrage cadrage);
    QSize tailleClient() const;
    QTransform transformationFond() const;

    void boutonMode_Click(int mode, bool coche);
    void Op_Click(int mode);
    void listenom_Click();
    void graphes_Click();
    void imprimer_Click();
    void cours_Click();
    void aide_Click();
    void quitter_Click();
    void ouvreCarte(int z);
    void ouvreGraphe();
    void ouvreMendeleiev();
    void masseMolaire_Click();
    void temperature_Click();
    ReglageTemperature *reglageDeTemperature();

    Session &m_session;
    CadreCase m_cadreCase; // shared by the boxes
    std::array<CaseElement *, 104> cases {}; // P(1..103)
    struct BoutonMode {
        QToolButton *bouton;
        int mode;
    };
    std::vector<BoutonMode> boutonsModes;
    // The key box: the element under the pointer.
    QLabel *nomCle = nullptr;
    QLabel *symboleCle = nullptr;
    QLabel *numeroCle = nullptr;
    QLabel *masseCle = nullptr;
    QLabel *noteConditionsNormales = nullptr; // the legend's title
    ui::VueRetenue *legende = nullptr;
    ReglageTemperature *reglageTemperature = nullptr;
    // The classroom tools' commands, also offered by the table's right-click menu.
    std::vector<QAction *> m_outils;
    std::vector<QToolButton *> m_boutonsOutils;
    QMenu *menugraphe = nullptr;
    QWidget *m_cadreFocus = nullptr;
    ui::ActionsImage *m_actionsImage = nullptr;
    int m_caseFocus = 1; // the box that is the table's tab stop
    int m_caseCle = 1; // the element the key box shows
    JeuSurTableau *m_jeu = nullptr;

    // The hidden canvas on which each element picture is drawn in turn.
    ui::Surface dessine;
    qint16 verrou = 0;
    QMargins m_margesCentrees;
    bool m_iconeDonnee = false;
    QMetaObject::Connection m_suiviEcran; // to the size of the window's screen
    static constexpr int largeurEcranMinimale = 850; // wider screens get the centred window
    ui::Cadrage m_cadrage; // how the client content is drawn now
    QAction *m_pleinEcran = nullptr;
    QAction *m_sortiePleinEcran = nullptr;
    QPointer<Rechnom> m_rechnom;
    QPointer<Mendel> m_mendel;
    QPointer<CalculMasse> m_calculMasse; // made the first time it is asked for
    aide::AccesAide *m_aide = nullptr;
};
