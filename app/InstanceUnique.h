#pragma once

#include <QObject>

#include <functional>

// One copy of the program per user and display: a copy started while another
// runs on the same display asks that one to come to the front, then ends.
// Two users, or two X servers, each keep their own copy.
class InstanceUnique : public QObject
{
    Q_OBJECT

public:
    // `nom` names the local socket; nomDeLaSession() gives the usual one.
    explicit InstanceUnique(QString nom, QObject *parent = nullptr);
    ~InstanceUnique() override;

    // The user's number and the display the program shows on.
    static QString nomDeLaSession();

    // Whether another copy answered; it has then been asked to come forward.
    bool appelleLaCopieOuverte();
    // Answers the copies started later by running `ramene`. A socket left by
    // a copy that crashed is removed first.
    bool ecoute(std::function<void()> ramene);

private:
    QString m_nom;
    int m_ecoute = -1;
};
