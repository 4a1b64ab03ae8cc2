#pragma once

#include <QCoroTask>
#include <QString>

class QWidget;

// Why a charge failed, with the error sound and an entry in the "message" log: "Tentar
// novamente" (true) and "Cancelar" when a new attempt may be offered, else only "OK". A tap
// outside does not close it; closed otherwise it answers false.
class TentarPagamentoNovamenteDialog {
public:
    static QCoro::Task<bool> show(QWidget* context, QString mensagem, bool podeTentarNovamente,
                                  QString stackTrace = QString());

    // The message as shown: its first "Exception: " removed, and a final "." when it has none.
    static QString textoExibido(const QString& mensagem);
};
