/*
 * Supplies the POS step's labels and its live detail line. The step and the work it runs share one
 * status object: the work writes the text there, and the label rereads it at each change signal.
 */
#include "app/modules/pdv/components/stepper_excluir_negociacao/step_cancelar_transacao_pos_store.h"

#include <QLabel>
#include <QPointer>


StepCancelarTransacaoPosStore::StepCancelarTransacaoPosStore(Action action,
                                                             std::shared_ptr<StatusCancelamentoTransacaoPos> status)
    : StepPularPasso(QStringLiteral("Cancelar transação POS"), QStringLiteral("Cancelando transação POS..."),
                     QStringLiteral("Transação POS cancelada"), QStringLiteral("Cancelar transação POS"),
                     std::move(action), QStringLiteral("A venda será excluída sem o estorno.")),
      status_(std::move(status)) {}

QWidget* StepCancelarTransacaoPosStore::loadDetails(QWidget* parent) {
    auto* label = new QLabel(status_->statusText(), parent);
    label->setObjectName(QStringLiteral("StatusCancelamentoTransacaoPos"));
    // A font sized in points reports a pixel size of -1 and the other way round, so the positive
    // one is scaled: 20 px becomes 23 px.
    QFont fonte = label->font();
    // The theme sizes its fonts in pixels or in points: the detail reads a little larger either way.
    if (fonte.pixelSize() > 0)
        fonte.setPixelSize(qRound(fonte.pixelSize() * 1.15));
    else if (fonte.pointSizeF() > 0)
        fonte.setPointSizeF(fonte.pointSizeF() * 1.15);
    label->setFont(fonte);
    label->setWordWrap(true);
    const QPointer<QLabel> guarda(label);
    // The signal is emitted on the worker, and the queued connection moves the update to the
    // label's thread. With the label as receiver, the connection ends when it is destroyed.
    connect(status_.get(), &StatusCancelamentoTransacaoPos::changed, label, [guarda, status = status_] {
        if (guarda) guarda->setText(status->statusText());
    }, Qt::QueuedConnection);
    return label;
}
