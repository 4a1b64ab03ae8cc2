#pragma once

#include <QCoroTask>
#include <QString>
#include <optional>

class QWidget;

// "Habilitar contingência offline": the justification typed to switch the NFC-e offline
// contingency on, starting from the stored one.
class InformarJustificativaNfceOfflineDialog {
public:
    // The justification typed; none when cancelled.
    static QCoro::Task<std::optional<QString>> show(QWidget* context, QString justificativaContingenciaNfce);
    // The message that refuses `texto`, empty when it is accepted.
    static QString validar(const QString& texto);
};
