#pragma once

#include <QCoroTask>

class QWidget;
struct SincronizacaoIFoodContext;

// The end of a menu run: "Cardápio sincronizado." and, when some entities failed, "DETALHES"
// listing them. Only "OK" closes it; a click beside it does not.
class InfoSincronizacaoIFoodConcluidaDialog {
public:
    // The failures are the run's as it ended; the task ends when the dialog has closed.
    static QCoro::Task<> show(QWidget* context, const SincronizacaoIFoodContext& sincronizacaoIFoodContext);
};
