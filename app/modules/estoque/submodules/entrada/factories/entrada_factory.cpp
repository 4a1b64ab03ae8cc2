#include "app/modules/estoque/submodules/entrada/factories/entrada_factory.h"

#include "app/modules/fornecedor/factories/fornecedor_factory.h"
#include "app/shared/dtos/base_dto_fields.h"

namespace EntradaFactory {

std::shared_ptr<EntradaStore> newStore(EnumTipoEntrada tipoEntrada) {
    EntradaStore::Campos campos;
    campos.dataHora = BaseDtoTime::now();
    campos.tipoEntrada = tipoEntrada;
    return std::make_shared<EntradaStore>(std::move(campos));
}

std::shared_ptr<EntradaItemStore> fromDto(const EntradaItemDto& item) {
    EntradaItemStore::Campos campos;
    campos.base.emplace();
    campos.base->fromBaseDtoFields(item.base);
    campos.idEntrada = item.idEntrada;
    campos.numeroItemNotaFiscal = item.numeroItemNotaFiscal;
    if (item.produto.base) campos.registroProduto = item.produto;
    campos.precoCusto = item.precoCusto;
    campos.quantidade = item.quantidade;
    campos.produtoFornecedor = item.produtoFornecedor;
    campos.produtoNotaFiscal = item.produtoNotaFiscal;
    campos.analytics = item.analytics;
    return std::make_shared<EntradaItemStore>(std::move(campos));
}

std::shared_ptr<EntradaStore> fromDto(const EntradaDto& entrada) {
    EntradaStore::Campos campos;
    campos.base.emplace();
    campos.base->fromBaseDtoFields(entrada.base);
    campos.dataHora = entrada.dataHora;
    if (entrada.fornecedor) campos.fornecedor = FornecedorFactory::fromDto(*entrada.fornecedor);
    campos.notaFiscalCompra = entrada.notaFiscalCompra;
    campos.tipoEntrada = entrada.tipoEntrada;
    for (const EntradaItemDto& item : entrada.itens) campos.itens.append(fromDto(item));
    campos.operador = entrada.operador;
    return std::make_shared<EntradaStore>(std::move(campos));
}

}  // namespace EntradaFactory
