/*
 * Builds entry and line stores by filling a Campos value field by field and moving it into a new
 * shared store. The four public fromDto overloads lead to two templates, whose parameter type
 * alone decides whether the record is copied or emptied. An entry's lines go through the same item
 * template, so they follow the choice made for the entry.
 */
#include "app/modules/estoque/submodules/entrada/factories/entrada_factory.h"

#include "app/modules/fornecedor/factories/fornecedor_factory.h"
#include "app/shared/dtos/base_dto_fields.h"

#include <type_traits>
#include <utility>

namespace EntradaFactory {

std::shared_ptr<EntradaStore> newStore(EnumTipoEntrada tipoEntrada) {
    EntradaStore::Campos campos;
    campos.dataHora = BaseDtoTime::now();
    campos.tipoEntrada = tipoEntrada;
    return std::make_shared<EntradaStore>(std::move(campos));
}

namespace {

// Copies from a record kept by its caller, moves from one given up: `Dto` is the record's
// type with its constness, and `pass` hands a member over as such.
template <typename Dto>
decltype(auto) pass(Dto& member) {
    // The decltype(auto) return keeps this a reference, so nothing is copied or moved until the
    // caller assigns the result to a field.
    if constexpr (std::is_const_v<Dto>)
        return static_cast<const Dto&>(member);
    else
        return std::move(member);
}

template <typename ItemDto>
std::shared_ptr<EntradaItemStore> itemFromDto(ItemDto& item) {
    EntradaItemStore::Campos campos;
    campos.base.emplace();
    campos.base->fromBaseDtoFields(item.base);
    campos.idEntrada = pass(item.idEntrada);
    campos.numeroItemNotaFiscal = pass(item.numeroItemNotaFiscal);
    // The product is registered only when it carries base fields, so a line not linked yet keeps
    // registroProduto unset.
    if (item.produto.base) campos.registroProduto = pass(item.produto);
    campos.precoCusto = item.precoCusto;
    campos.quantidade = item.quantidade;
    campos.produtoFornecedor = pass(item.produtoFornecedor);
    campos.produtoNotaFiscal = pass(item.produtoNotaFiscal);
    campos.analytics = item.analytics;
    return std::make_shared<EntradaItemStore>(std::move(campos));
}

template <typename Dto>
std::shared_ptr<EntradaStore> entradaFromDto(Dto& entrada) {
    EntradaStore::Campos campos;
    campos.base.emplace();
    campos.base->fromBaseDtoFields(entrada.base);
    campos.dataHora = entrada.dataHora;
    if (entrada.fornecedor) campos.fornecedor = FornecedorFactory::fromDto(*entrada.fornecedor);
    campos.notaFiscalCompra = pass(entrada.notaFiscalCompra);
    campos.tipoEntrada = entrada.tipoEntrada;
    campos.itens.reserve(entrada.itens.size());
    for (auto& item : entrada.itens) campos.itens.append(itemFromDto(item));
    campos.operador = pass(entrada.operador);
    return std::make_shared<EntradaStore>(std::move(campos));
}

}  // namespace

std::shared_ptr<EntradaItemStore> fromDto(const EntradaItemDto& item) { return itemFromDto(item); }
// The named parameter is an lvalue of non-const type, so the template deduces a non-const record
// and pass moves its members; the caller must not rely on their contents afterwards.
std::shared_ptr<EntradaItemStore> fromDto(EntradaItemDto&& item) { return itemFromDto(item); }
std::shared_ptr<EntradaStore> fromDto(const EntradaDto& entrada) { return entradaFromDto(entrada); }
std::shared_ptr<EntradaStore> fromDto(EntradaDto&& entrada) { return entradaFromDto(entrada); }

}  // namespace EntradaFactory
