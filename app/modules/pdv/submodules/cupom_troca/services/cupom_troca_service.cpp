/*
 * Issues vouchers and passes lookups on to the voucher and sale line repositories. Issuing picks a
 * free number, builds the barcode and saves within one transaction, then reports the event once
 * that has succeeded. Numbers are counted per issuing device, but the barcode starts with the
 * device code of the sale, so two devices can arrive at the same barcode.
 */
#include "app/modules/pdv/submodules/cupom_troca/services/cupom_troca_service.h"

#include "app/shared/sqflite/sqflite_helper.h"
#include "app/shared/utils/coleta_dados.h"

CupomTrocaService::CupomTrocaService(std::shared_ptr<CupomDeTrocaRepository> repository,
                                     std::shared_ptr<VendaItemRepositoryLocal> vendaItemRepository)
    : BaseService(std::move(repository)), vendaItemRepository_(std::move(vendaItemRepository)) {}

int CupomTrocaService::getProximoCodigoCupom(const QString& idDispositivo) const {
    return repository().getProximoCodigoCupom(idDispositivo);
}

CupomTrocaDto CupomTrocaService::getCupomTrocaByCodigoBarras(const QString& codigoBarras) const {
    return repository().getCupomTrocaByCodigoBarras(codigoBarras);
}

QList<CupomTrocaDto> CupomTrocaService::getAllByVenda(const QString& idVenda) const {
    return repository().getAllByVenda(idVenda);
}

std::optional<VendaItemDto> CupomTrocaService::getVendaItemCupom(const QString& idVendaItem) const {
    // Without a line repository the answer is the same as for no line: nullopt.
    return vendaItemRepository_ ? vendaItemRepository_->getVendaItemById(idVendaItem) : std::nullopt;
}

QString CupomTrocaService::codigoBarras(std::optional<int> codigoDispositivo, int codigoCupom) {
    // Device code 7 and number 12 give "007000012"; a missing device code counts as 0 and gives
    // "000". Longer values are not cut, so the result can exceed nine digits.
    return QString::number(codigoDispositivo.value_or(0)).rightJustified(3, QLatin1Char('0')) +
           QString::number(codigoCupom).rightJustified(6, QLatin1Char('0'));
}

CupomTrocaDto CupomTrocaService::gerarCupom(const QString& idDispositivo, std::optional<int> codigoDispositivoVenda,
                                            const QString& idVendaItem, double quantidade) {
    CupomTrocaDto cupom;
    cupom.base = BaseDtoFields();
    cupom.idVendaItem = idVendaItem;
    cupom.quantidade = quantidade;
    cupom.idDispositivo = idDispositivo;
    // Declared outside the transaction so the saved record, with its base fields, is at hand for
    // the report and the return value.
    CupomTrocaDto salvo;
    // The number is read and the voucher stored in one transaction, so two confirmations
    // never take the same number. A barcode another device's voucher already carries (for a
    // sale of the same device code) is skipped: one barcode names one voucher.
    SQFLiteHelper().getDb()->transaction([&](Transaction& txn) {
        // If the next number is 1 but "007000001" is taken, the loop tries 2, and so on. Both
        // checks use txn, as does the save, so the number stays free until it is stored.
        int numero = repository().getProximoCodigoCupom(idDispositivo, &txn);
        while (repository().existeCodigoBarras(codigoBarras(codigoDispositivoVenda, numero), &txn)) ++numero;
        cupom.codigoCupom = numero;
        cupom.codigoBarras = codigoBarras(codigoDispositivoVenda, numero);
        salvo = saveOrUpdateInTransaction(cupom, txn);
    });
    // Reached only if the transaction did not throw, so a failed save is never reported.
    nlohmann::ordered_json detalhe = ColetaDados::detalhesPadrao();
    detalhe["idCupomTroca"] = (salvo.base ? salvo.base->id : QString()).toStdString();
    detalhe["idVendaItem"] = salvo.idVendaItem.toStdString();
    detalhe["dataHoraCriado"] =
        (salvo.base ? salvo.base->dataHoraCriado.toString(Qt::ISODateWithMs) : QString()).toStdString();
    try {
        ColetaDados::evento(QStringLiteral("CupomTroca"), detalhe);
    } catch (...) {
        // The usage report never affects the voucher.
    }
    return salvo;
}
