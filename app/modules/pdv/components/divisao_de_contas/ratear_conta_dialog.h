#pragma once

#include <QCoroTask>
#include <QtGlobal>
#include <optional>

class QWidget;

// "Ratear conta": the bill split evenly by a number of people (at least 1). It only shows
// what each one pays and answers the number of people.
class RatearContaDialog {
public:
    // The number of people, none when cancelled. A start not above 0 starts at 1.
    static QCoro::Task<std::optional<int>> show(QWidget* context, int quantidadePessoas, double valor);
    // Each person's share in whole cents; the cents the division leaves go to the last
    // person, so the shares add up to the bill (100,00 by 3: 33,33, 33,33 and 33,34).
    static qint64 centavosPorPessoa(double valor, int pessoas);
    static qint64 centavosUltimaPessoa(double valor, int pessoas);
};
