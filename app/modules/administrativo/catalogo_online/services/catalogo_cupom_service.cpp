#include "app/modules/administrativo/catalogo_online/services/catalogo_cupom_service.h"

#include "app/shared/api/api.h"
#include "app/shared/api/i_catalogo_online_api.h"
#include "app/shared/time/clock.h"

void CatalogoCupomService::incrementarOuDecrementarQtdVezesUtilizado(const std::optional<QString>& idCupom, bool incrementar) {
    if (!idCupom) return;
    repository().incrementarOuDecrementarQtdVezesUtilizado(*idCupom, incrementar);
    if (!BaseCentralizadaState::ativada()) return;
    const std::optional<CatalogoCupomDto> cupom = getById(*idCupom);
    if (cupom && cupom->quantidadeUsoCupom) sinc().atualizarQuantidadeUtilizadaCloud(*idCupom, *cupom->quantidadeUsoCupom);
}

CatalogoCupomDto CatalogoCupomService::salvarCupomGuardado(CatalogoCupomDto cupom, bool zerarUso) {
    const QString id = cupom.base ? cupom.base->id : QString();
    if (zerarUso) {
        cupom.quantidadeUsoCupom = 0;
    } else if (const std::optional<CatalogoCupomDto> guardado = getById(id)) {
        cupom.quantidadeUsoCupom = guardado->quantidadeUsoCupom;
    }
    const bool ativada = BaseCentralizadaState::ativada();
    CatalogoCupomDto salvo = writeThrough(cupom, ativada, false, nullptr);
    const std::optional<int> naBase = salvo.quantidadeUsoCupom;
    SQFLiteHelper().getDb()->transaction([&](Transaction& txn) {
        // Read again under the write's own lock: an order may have counted a use while the
        // centralised base answered.
        if (!zerarUso) {
            if (const std::optional<std::optional<int>> uso = repository().quantidadeUso(id, txn))
                salvo.quantidadeUsoCupom = *uso;
        }
        writeLocal(salvo, ativada, false, txn);
    });
    // That use sent its count to the base before the PUT landed, and the PUT carried the count
    // from before it: the base gets the count stored, or it stays a use behind until the next.
    // Read again for the send: a use counted since the write has sent its own, newer count.
    if (ativada && salvo.quantidadeUsoCupom != naBase) {
        const std::optional<CatalogoCupomDto> agora = getById(id);
        if (agora && agora->quantidadeUsoCupom) sinc().atualizarQuantidadeUtilizadaCloud(id, *agora->quantidadeUsoCupom);
    }
    return salvo;
}

EnumStatusCupom CatalogoCupomService::obterStatus(const CatalogoCupomDto& c) {
    if (c.habilitarPrazoValidade && c.dataTerminoValidade.isValid() && c.dataTerminoValidade < Clock::current().now())
        return EnumStatusCupom::expirado;
    if (!c.habilitarLimiteUsoGeral || !c.limiteUsoGeral) return EnumStatusCupom::ativo;
    if (c.quantidadeUsoCupom && *c.quantidadeUsoCupom >= *c.limiteUsoGeral) return EnumStatusCupom::esgotado;
    return EnumStatusCupom::ativo;
}

QList<CatalogoCupomDto> CatalogoCupomService::getCuponsComLimiteUsoCliente() const {
    QList<CatalogoCupomDto> cupons;
    for (const CatalogoCupomDto& cupom : getAll())
        if (cupom.habilitarLimiteUsoCliente) cupons << cupom;
    return cupons;
}

void CatalogoCupomService::limparQuantidadeVezesUtilizado(const QString& codigoCupom) const {
    if (!api_) return;
    api_->post(QStringLiteral("CupomDescontoUso/") + Api::pathSegment(codigoCupom), std::nullopt);
}
