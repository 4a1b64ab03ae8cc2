/*
 * Credits a sale's new lines to one attendant, with that operator's commission. Lines that are
 * already saved or already have an operator are left as they are. One attendant is settled per
 * call and applied to all the pending lines: the answer of the choice dialog, else the attendant
 * already on an unsaved line, else the logged-in operator.
 */
#include "app/app_controller.h"
#include "app/modules/administrativo/operadores/services/operador_service.h"
#include "app/modules/pdv/pdv_controller.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace {

// The service's attendant: the one on the last unsaved line that has one. It is read again
// from the lines every time, so it lasts until they are saved.
std::optional<OperadorSimple> atendenteDoAtendimentoPdv(const VendaItemStores& itens) {
    std::optional<OperadorSimple> atendente;
    for (const auto& item : itens)
        if (!item->base().dataHoraCriado.isValid() && item->operador()) atendente = item->operador();
    return atendente;
}

}  // namespace

QCoro::Task<> PdvController::adicionarOperadorNosItens() {
    if (!s_.appController || !s_.appController->operador()) co_return;
    const std::shared_ptr<VendaStore> venda = venda_;
    VendaItemStores pendentes;
    for (const auto& item : venda->itens())
        if (!item->base().dataHoraCriado.isValid() && !item->operador()) pendentes << item;
    if (pendentes.isEmpty()) co_return;

    const std::optional<OperadorSimple> doAtendimento = atendenteDoAtendimentoPdv(venda->itens());
    std::optional<OperadorDto> atendente;
    // The question comes up only for an atendimento sale with no attendant logged in and none on
    // its unsaved lines. Declining throws before a line has been touched.
    if (isAtendimento() && !s_.appController->operadorAtendente() && !doAtendimento) {
        QCoro::Task<std::optional<OperadorDto>> escolha = s_.dialogos->selecionarAtendente();
        atendente = co_await std::move(escolha);
        if (!atendente) throw AppException(QStringLiteral("Para continuar selecione um atendente."));
    }
    // The line gives only an id to look up, so the full record is read for the commission; if none
    // is found, the logged-in operator takes the credit.
    if (!atendente && doAtendimento && a_.operadorService)
        atendente = a_.operadorService->getById(doAtendimento->idOperador, true);
    if (!atendente) atendente = s_.appController->operador();
    if (!atendente) co_return;

    const OperadorSimple credito{atendente->base ? atendente->base->id : QString(), atendente->nome};
    for (const auto& item : pendentes) {
        item->setOperador(credito);
        item->setComissaoPercentual(atendente->comissaoPercentual);
    }
}
