#pragma once

#include <memory>
#include <optional>

#include "app/modules/pdv/submodules/cupom_troca/repositories/cupom_de_troca_repository.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_item_repository_local.h"
#include "app/shared/services/base_service.h"

// The exchange vouchers: numbering per device, lookup by barcode at a return, the vouchers of
// a sale and the line one covers. Each save also reports its usage event, never waiting on it.
class CupomTrocaService : public BaseService<CupomTrocaDto, CupomDeTrocaRepository> {
public:
    CupomTrocaService(std::shared_ptr<CupomDeTrocaRepository> repository,
                      std::shared_ptr<VendaItemRepositoryLocal> vendaItemRepository);

    int getProximoCodigoCupom(const QString& idDispositivo) const;
    CupomTrocaDto getCupomTrocaByCodigoBarras(const QString& codigoBarras) const;
    QList<CupomTrocaDto> getAllByVenda(const QString& idVenda) const;
    std::optional<VendaItemDto> getVendaItemCupom(const QString& idVendaItem) const;

    // A new voucher of this device for `quantidade` of the line, stored in a transaction of its
    // own: the next number whose barcode (the sale's device code in 3 digits and the number in
    // 6) no voucher carries yet.
    CupomTrocaDto gerarCupom(const QString& idDispositivo, std::optional<int> codigoDispositivoVenda,
                             const QString& idVendaItem, double quantidade);
    // The barcode of voucher `codigoCupom` of a sale of device code `codigoDispositivo`.
    static QString codigoBarras(std::optional<int> codigoDispositivo, int codigoCupom);

private:
    std::shared_ptr<VendaItemRepositoryLocal> vendaItemRepository_;
};
