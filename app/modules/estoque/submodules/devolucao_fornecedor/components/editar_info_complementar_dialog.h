#pragma once

#include <QCoroTask>
#include <QString>
#include <optional>

class QWidget;

// What the additional-information dialog answers.
struct ResultInfoComplementar {
    std::optional<QString> infCpl;
    bool gerarInfCplAuto = true;
};

// "Informações complementares": generated automatically when the return is saved, or typed.
class EditarInfoComplementarDialog {
public:
    static QCoro::Task<std::optional<ResultInfoComplementar>> show(QWidget* context, bool gerarInfCplAuto,
                                                                     std::optional<QString> infCpl);
};
