#pragma once

#include "CaseCle.h"
#include "CaseElement.h"
#include "Surface.h"
#include "Vue.h"
#include "Zoom.h"

#include <QWidget>

#include <array>
#include <vector>

class JeuSurTableau;
class QAbstractButton;
class QAction;
class QLabel;
class QMenu;
class QScreen;
class QToolButton;
class ReglageTemperature;
class Session;

namespace ui {
class ActionsImage;
class VueRetenue;
} // namespace ui

// The main window: the periodic table of the 103 elements, the key box, the
// colour modes and their legend, and the buttons that ask the session for
// every other window.
class Tableau : public QWidget
{
    Q_OBJECT

public:
    explicit Tableau(Session &session);
    ~Tableau() override;

    // Shows the window as the screen allows: centred at its own size (times
    // the zoom) on a wide screen, maximised on a small one, or full screen.
    void affiche();

    // Element z in the key box, as the pointer over its box shows it.
    void montreDansLaCle(int z);
    // A click (or Enter) on box z: its card, or an answer to the exercise.
    void choisitCase(int z);

    // Redraws the 103 element pictures in the current mode.
    void desclass();
    // Redraws the legend of the current mode.
    void redessineLegende();

    // The picture that box z shows now, drawn at the pixel ratio.
    QPixmap imageCase(int z, qreal ratio) const;
    // The texts the key box shows now, for the help's picture of it.
    ui::cle::Contenu contenuCle() const;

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
    void regleEcranLarge();
    void toucheCase(int z, Qt::Key touche);
    void focusCase(int z, bool focalise, Qt::FocusReason raison);
    void deplaceFocus(int z);
    void focaliseCase(int z);
    bool confirmeFermeture();
    void dessineCases();
    void montreVue();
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

    void basculeMode(ui::Mode mode, bool coche);
    void suitModeChoisi(const ui::Vue &vue);
    void montreMenuGraphes();
    void imprime();
    ReglageTemperature *reglageDeTemperature();

    Session &m_session;
    CadreCase m_cadreCase; // shared by the boxes
    std::array<CaseElement *, 104> cases {}; // P(1..103)
    struct BoutonMode {
        QToolButton *bouton;
        ui::Mode mode;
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
    bool m_boutonsSuivent = false; // the mode buttons are being set to the session's mode
    QMargins m_margesCentrees;
    bool m_iconeDonnee = false;
    QMetaObject::Connection m_suiviEcran; // to the size of the window's screen
    static constexpr int largeurEcranMinimale = 850; // wider screens get the centred window
    ui::Cadrage m_cadrage; // how the client content is drawn now
    QAction *m_pleinEcran = nullptr;
    QAction *m_sortiePleinEcran = nullptr;
};
