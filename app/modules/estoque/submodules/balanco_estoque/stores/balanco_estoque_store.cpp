/*
 * Keeps a count's lines, groups and operator, and converts them to and from the record. Each line
 * is held by shared pointer and deletes itself, so the list here still contains deleted lines and
 * itensAgrupados has to skip them. Changes run inside action and announce themselves through set
 * or notify. Loading a saved record replaces the line and group objects, while marcarGravado only
 * dates the ones already held.
 */
#include "app/modules/estoque/submodules/balanco_estoque/stores/balanco_estoque_store.h"

#include <QHash>
#include <algorithm>

#include "app/modules/estoque/submodules/balanco_estoque/factories/balanco_estoque_store_factory.h"
#include "app/modules/estoque/submodules/balanco_estoque/utils/ordem_das_quebras.h"

ProdGrupoDto GrupoBalancoEstoqueStore::toProdGrupoDto() const {
    ProdGrupoDto grupo;
    grupo.base = BaseDtoFields{id_, {}, {}, {}};
    grupo.descricao = descricao_;
    return grupo;
}

BalancoEstoqueStore::BalancoEstoqueStore(BaseStoreFields base, EnumStatusBalancoEstoque status, BalancoEstoqueItemStores itens,
                                         GrupoBalancoEstoqueStores grupos, std::optional<OperadorSimple> operador)
    : base_(std::move(base)),
      status_(status),
      itens_(std::move(itens)),
      grupos_(std::move(grupos)),
      operador_(std::move(operador)) {}

void BalancoEstoqueStore::setOperador(std::optional<OperadorSimple> operador) {
    action([&] {
        // Equal means both empty, or the same id and name. The has_value comparison comes first,
        // so the dereferences after it only run when both sides hold an operator.
        const bool igual = operador_.has_value() == operador.has_value() &&
                           (!operador_ || (operador_->idOperador == operador->idOperador && operador_->nome == operador->nome));
        if (igual) return;
        operador_ = std::move(operador);
        notify();
    });
}

void BalancoEstoqueStore::adicionarItem(std::shared_ptr<BalancoEstoqueItemStore> item) {
    action([&] {
        itens_.append(std::move(item));
        notify();
    });
}

void BalancoEstoqueStore::removerItem(const BalancoEstoqueItemStore& item) {
    action([&] {
        const qsizetype antes = itens_.size();
        // Lines are matched by address, so another line of the same product stays. If the list
        // held the last pointer to the line, `item` dangles from here on.
        itens_.removeIf([&](const std::shared_ptr<BalancoEstoqueItemStore>& linha) { return linha.get() == &item; });
        if (itens_.size() != antes) notify();
    });
}

void BalancoEstoqueStore::setGrupos(GrupoBalancoEstoqueStores grupos) {
    action([&] {
        grupos_ = std::move(grupos);
        notify();
    });
}

void BalancoEstoqueStore::marcarGravado(const QDateTime& dataHoraCriado) {
    action([&] {
        if (base_.dataHoraCriado.isNull()) {
            BaseStoreFields base = base_;
            base.dataHoraCriado = dataHoraCriado;
            set(base_, std::move(base));
        }
        // Runs even when the count itself was already dated: lines added since the earlier save
        // still lack a date and take this one.
        for (const auto& item : itens_) item->marcarGravado(dataHoraCriado);
    });
}

QDateTime BalancoEstoqueStore::dataCriacao() const {
    return base_.dataHoraCriado.isNull() ? QDateTime::currentDateTime() : base_.dataHoraCriado;
}

QString BalancoEstoqueStore::gruposDisplay() const {
    // An empty group list differs from a list with nothing ticked, which gives an empty text.
    if (grupos_.isEmpty()) return QStringLiteral("Todos os grupos selecionados");
    QStringList descricoes;
    for (const auto& grupo : grupos_)
        if (grupo->selecionado()) descricoes << grupo->descricao();
    return descricoes.join(QStringLiteral(", "));
}

BalancoEstoqueItensAgrupados BalancoEstoqueStore::itensAgrupados() const {
    BalancoEstoqueItensAgrupados agrupados;
    agrupados.reserve(itens_.size());
    // Maps a product id to its index in agrupados. The indexes hold because the loop only appends;
    // sorting has to wait until the loop is done.
    QHash<QString, qsizetype> posicoes;
    posicoes.reserve(itens_.size());
    for (const auto& item : itens_) {
        if (item->isDeleted()) continue;
        // Lines without a product share one key and so merge into a single entry.
        const QString idProduto = item->produto() ? item->produto()->base().id : QString();
        const auto posicao = posicoes.constFind(idProduto);
        if (posicao != posicoes.cend()) {
            // Only the quantity grows. Lines of 3 against 10 and 4 against 12 give 7 against 10, a
            // difference of -3.
            agrupados[*posicao].qtdEstoque += item->qtdEstoque();
            continue;
        }
        posicoes.insert(idProduto, agrupados.size());
        agrupados.append({item->produto(), item->qtdEstoque(), item->estoqueAnterior(), item->base().dataHoraCriado});
    }
    std::stable_sort(agrupados.begin(), agrupados.end(), [](const BalancoEstoqueItemAgrupado& a, const BalancoEstoqueItemAgrupado& b) {
        return antesNaOrdemDasQuebras(a.quebraEstoque(), b.quebraEstoque());
    });
    return agrupados;
}

BalancoEstoqueDto BalancoEstoqueStore::toDto() const {
    BalancoEstoqueDto balanco;
    balanco.base = base_.toBaseDtoFields();
    balanco.status = status_;
    balanco.itens.reserve(itens_.size());
    for (const auto& item : itens_) balanco.itens.append(item->toDto());
    for (const auto& grupo : grupos_) balanco.grupos.append(grupo->toDto());
    balanco.operador = operador_;
    return balanco;
}

std::unique_ptr<BalancoEstoqueStore> BalancoEstoqueStore::clone() const {
    BalancoEstoqueItemStores itens;
    itens.reserve(itens_.size());
    for (const auto& item : itens_) itens.append(item->clone());
    GrupoBalancoEstoqueStores grupos;
    for (const auto& grupo : grupos_) grupos.append(grupo->clone());
    return std::make_unique<BalancoEstoqueStore>(base_.clone(), status_, std::move(itens), std::move(grupos), operador_);
}

void BalancoEstoqueStore::atualizarInstanciaByDto(const BalancoEstoqueDto& balanco) {
    action([&] {
        BaseStoreFields base = base_;
        base.fromBaseDtoFields(balanco.base);
        set(base_, std::move(base));
        set(status_, balanco.status);
        setOperador(balanco.operador);
        // Lines and groups are rebuilt as new objects, so pointers taken from itens() or grupos()
        // earlier no longer belong to this count.
        itens_.clear();
        for (const BalancoEstoqueItemDto& item : balanco.itens) itens_.append(BalancoEstoqueItemStoreFactory::fromDto(item));
        grupos_.clear();
        for (const GrupoBalancoEstoqueDto& grupo : balanco.grupos) grupos_.append(GrupoBalancoEstoqueStoreFactory::fromDto(grupo));
        notify();
    });
}
