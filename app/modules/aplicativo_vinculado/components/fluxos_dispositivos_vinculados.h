#pragma once

#include <QCoroTask>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

#include "app/modules/administrativo/catalogo_online/components/habilitar_base_dialog.h"
#include "app/modules/aplicativo_vinculado/components/vinculacao_dispositivo_dialog.h"
#include "app/shared/components/dialogs/confirm_dialog.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/dialogs/loading_dialog.h"
#include "app/shared/dtos/base_centralizada_state.h"
#include "pkg_utils/exceptions/app_exception.h"

// The add-device and remove-device flows the companion apps' settings screens share, over a
// controller C whose `dispositivos()` is a DispositivosVinculados. `atualizar` redraws the
// screen's device section once a flow has changed the list.
namespace FluxosDispositivosVinculados {

struct Opcoes {
    // The app's name: the dialogs' title.
    QString aplicativo;
    // Offer to activate the centralised base before the linking dialog while it is off;
    // otherwise the request itself refuses.
    bool pedirBaseCentralizada = false;
    bool validarAoInteragir = false;
};

inline AppException comPrefixo(const QString& prefixo, const std::exception& error) {
    return AppException(prefixo + ErrorDialog::textOf(error));
}

template <typename C>
QCoro::Task<> adicionar(QPointer<QWidget> page, std::shared_ptr<C> controller, Opcoes opcoes, std::function<void()> atualizar) {
    std::optional<DadosVinculacaoDispositivo> dados;
    try {
        if (opcoes.pedirBaseCentralizada && !BaseCentralizadaState::ativada()) {
            const std::optional<bool> ativa = co_await HabilitarBaseDialog::show(page, opcoes.aplicativo);
            if (ativa != true || !page) co_return;
        }
        dados = co_await VinculacaoDispositivoDialog::show(page, opcoes.aplicativo, opcoes.validarAoInteragir);
    } catch (const std::exception& error) {
        if (page) ErrorDialog::show(page, comPrefixo(QStringLiteral("Erro: "), error));
        co_return;
    }
    if (!dados || !page) co_return;
    try {
        // Named before it is awaited: GCC 12 destroys an awaited expression's captures twice.
        const auto vincular = [controller, d = *dados](LoadingDialogController&) {
            return controller->dispositivos().vincularDispositivo(d.codigo, d.nome);
        };
        const auto link = co_await LoadingDialog::inProgress(page, QStringLiteral("Conectando dispositivo..."), vincular);
        controller->dispositivos().adicionar(link);
    } catch (const std::exception& error) {
        if (page) ErrorDialog::show(page, comPrefixo(QStringLiteral("Erro ao vincular dispositivo: "), error));
    }
    if (page) atualizar();
}

template <typename C>
QCoro::Task<> remover(QPointer<QWidget> page, std::shared_ptr<C> controller, int indice, std::function<void()> atualizar) {
    const auto& lista = controller->dispositivos().lista();
    if (indice < 0 || indice >= lista.size()) co_return;
    const auto link = lista.at(indice);
    ConfirmDialogOptions opcoes;
    opcoes.textConfirmButton = QStringLiteral("REMOVER");
    opcoes.confirmKey = QStringLiteral("REMOVER");
    const QString pergunta = QStringLiteral("Você deseja remover o dispositivo \"%1\"?").arg(link.nomeDispositivo);
    const bool confirmado = co_await ConfirmDialog::confirm(page, QStringLiteral("Remover dispositivo"), pergunta, opcoes);
    if (!confirmado || !page) co_return;
    try {
        const auto desvincular = [controller, link](LoadingDialogController&) { controller->dispositivos().desvincular(link); };
        co_await LoadingDialog::inProgress(page, QStringLiteral("Removendo dispositivo..."), desvincular);
        controller->dispositivos().remover(link);
    } catch (const std::exception& error) {
        if (page) ErrorDialog::show(page, error);
    }
    if (page) atualizar();
}

}  // namespace FluxosDispositivosVinculados
