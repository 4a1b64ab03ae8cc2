#pragma once

#include <QCoroTask>
#include <QString>
#include <optional>

class QWidget;

// "Atenção": the feature needs the cloud synchronisation. "HABILITAR" opens the centralised
// base's settings and, once they close, answers whether the base is active now; cancelling
// answers nothing.
class HabilitarBaseDialog {
public:
    static QCoro::Task<std::optional<bool>> show(QWidget* context, QString funcionalidade);
};
