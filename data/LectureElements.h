#pragma once

#include "Element.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <stdexcept>
#include <vector>

// The element file is part of the program: a record that does not read is a
// fault of the build, so it is refused whole, with the element and the field
// it stumbled on, instead of giving windows a table with holes.
class ElementsIllisibles : public std::runtime_error
{
public:
    explicit ElementsIllisibles(const QString &raison);
    QString raison() const;
};

// Where the program carries the element file, compiled in.
inline constexpr QStringView cheminElements = u":/donnees/elements.json";

// Reads the records of Z = 1 to 103, in order, from the JSON text of the
// element file; throws ElementsIllisibles at the first fault.
std::vector<Element> litElements(const QByteArray &json);
