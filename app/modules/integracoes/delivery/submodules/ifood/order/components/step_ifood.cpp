/*
 * Turns a failed cancellation into a choice on screen. The base step hands the exception to
 * onFalha, which looks up the answer's error code in a fixed list and keeps the result in a flag.
 * errorDetails reads that flag to decide whether to build the button that runs the caller's
 * callback.
 */
#include "app/modules/integracoes/delivery/submodules/ifood/order/components/step_ifood.h"

#include <QPointer>

#include "app/modules/integracoes/delivery/submodules/ifood/workers/api/api_ifood.h"
#include "app/modules/integracoes/delivery/submodules/ifood/workers/api/api_ifood_exceptions.h"
#include "app/shared/components/dialogs/dialog_action.h"

const QStringList& StepIFood::codigosExcluirAqui() {
    static const QStringList codigos = {QStringLiteral("OrderExceededCancellationDeadline"), QStringLiteral("OrderNotFound"),
                                        QStringLiteral("400 BAD_REQUEST"), QStringLiteral("Forbidden")};
    return codigos;
}

// The failure handler captures this while the base is still being built, before podeExcluirAqui_
// exists, so it must not run until construction ends.
StepIFood::StepIFood(std::function<void(QWidget* context)> onExcluirAqui, Action acao)
    : StepStore(QStringLiteral("Excluir pedido"), QStringLiteral("Excluindo pedido..."),
                [this](std::exception_ptr falha) { onFalha(std::move(falha)); }, std::move(acao), false, QString(),
                QStringLiteral("Pedido excluído")),
      onExcluirAqui_(std::move(onExcluirAqui)) {}

void StepIFood::onFalha(std::exception_ptr falha) {
    try {
        std::rethrow_exception(falha);
    } catch (const ApiIFoodException& erro) {
        if (!erro.response()) return;
        const std::optional<std::pair<QString, QString>> corpo = ApiIFood::erroDe(*erro.response());
        if (!corpo) return;
        // Overwrites the flag in both directions: OrderNotFound sets it, and a later answer with
        // an unlisted code clears it again.
        podeExcluirAqui_ = codigosExcluirAqui().contains(corpo->first);
    } catch (...) {
        return;
    }
    emit changed();
}

QWidget* StepIFood::errorDetails(QWidget* parent) {
    if (!podeExcluirAqui_) return nullptr;
    auto* button = new DialogTextButton(QStringLiteral("EXCLUIR AQUI"), DialogTextButton::Tone::Primary, parent);
    button->setObjectName(QStringLiteral("btn excluir aqui"));
    button->setStyleSheet(QStringLiteral("padding: 0px;"));
    button->setEnabled(!statusLoading());
    // Becomes null if the parent is destroyed before the click, so the callback can receive a null
    // context.
    const QPointer<QWidget> contexto(parent);
    connect(button, &QPushButton::clicked, this, [this, contexto] {
        if (onExcluirAqui_) onExcluirAqui_(contexto);
    });
    return button;
}
