/*
 * Holds a cash session's payment totals as child objects, sums them in whole cents and converts
 * the session to and from its DTO. A change in a held total is passed on as a change of the store,
 * so a listener can watch the store alone. fromDto goes through setFormasPagamento, so loaded
 * totals get the same parent and connection as totals set later.
 */
#include "app/modules/pdv/submodules/fechamento_caixa/stores/fechamento_caixa_store.h"

#include "app/modules/pdv/submodules/fechamento_caixa/factories/fechamento_caixa_operacao_factory.h"
#include "app/shared/repositories/argument_error.h"
#include "pkg_utils/extensions/double_extension.h"

void FechamentoCaixaStore::setFormasPagamento(const QList<FechamentoCaixaFormaPagamentoStore*>& formas) {
    // A total found in both lists survives, so a caller may pass back a reordered or extended copy
    // of the current list. Those left out are deleted at once, and pointers to them dangle.
    for (auto* antiga : formasPagamento_)
        if (!formas.contains(antiga)) delete antiga;
    formasPagamento_ = formas;
    for (auto* forma : formasPagamento_) {
        forma->setParent(this);
        // A kept total is already connected from the earlier call. UniqueConnection refuses the
        // second connection, which would make one edit emit changed twice.
        connect(forma, &ObservableStore::changed, this, &ObservableStore::changed, Qt::UniqueConnection);
    }
    notify();
}

double FechamentoCaixaStore::valorTotal() const {
    // Adding in integer cents avoids binary drift: 0.10 and 0.20 add up as 10 + 20 = 30 and give
    // 0.30, not 0.30000000000000004. An empty list gives 0.
    qint64 centavos = 0;
    for (const auto* forma : formasPagamento_) centavos += DoubleExtension::toCents(forma->valor());
    return double(centavos) / 100;
}

double FechamentoCaixaStore::valorEmCaixaDinheiro() const {
    qint64 centavos = 0;
    for (const auto* forma : formasPagamento_)
        if (forma->formaPagamento == EnumFormaPagamento::dinheiro) centavos += DoubleExtension::toCents(forma->valor());
    return double(centavos) / 100;
}

QList<FechamentoCaixaOperacaoItem> FechamentoCaixaStore::operacoesCartaoCreditoSomadas() const {
    return FechamentoCaixaOperacaoFactory::operacoesCartaoCreditoSomadas(operacoes);
}

QList<FechamentoCaixaOperacaoItem> FechamentoCaixaStore::operacoesEmDinheiroSomadas() const {
    return FechamentoCaixaOperacaoFactory::operacoesEmDinheiroSomadas(operacoes);
}

FechamentoCaixaDto FechamentoCaixaStore::toDto() const {
    FechamentoCaixaDto dto;
    dto.base = base.toBaseDtoFields();
    dto.dataAbertura = dataAbertura_;
    dto.dataFechamento = dataFechamento_;
    dto.idDispositivo = idDispositivo_;
    for (const auto* forma : formasPagamento_) dto.fechamentoCaixaFormaPagamentos << forma->toDto();
    dto.operacoes = operacoes;
    return dto;
}

QString FechamentoCaixaStore::toString() const {
    QStringList formas;
    for (const auto* forma : formasPagamento_)
        formas << QStringLiteral("valor: %1\nidDispositivo: %2").arg(forma->valor()).arg(forma->idDispositivo());
    return QStringLiteral("dataAbertura: %1\ndataFechamento: %2\nformasPagamento: [%3]\nidDispositivo: %4\n"
                          "valorEmCaixaDinheiro: %5\nvalorTotal: %6")
        .arg(dataAbertura_.toString(Qt::ISODateWithMs), dataFechamento_.toString(Qt::ISODateWithMs),
             formas.join(QStringLiteral(", ")), idDispositivo_)
        .arg(valorEmCaixaDinheiro())
        .arg(valorTotal());
}

std::unique_ptr<FechamentoCaixaStore> FechamentoCaixaStore::fromDto(const std::optional<FechamentoCaixaDto>& dto) {
    if (!dto) return nullptr;
    // Only a null string is refused here; an empty but non-null id passes.
    if (dto->idDispositivo.isNull()) throw ArgumentError::notNull(QStringLiteral("idDispositivo"));
    auto store = std::make_unique<FechamentoCaixaStore>();
    store->base.fromBaseDtoFields(dto->base);
    store->dataAbertura_ = dto->dataAbertura;
    store->dataFechamento_ = dto->dataFechamento;
    store->idDispositivo_ = dto->idDispositivo;
    QList<FechamentoCaixaFormaPagamentoStore*> formas;
    for (const auto& forma : dto->fechamentoCaixaFormaPagamentos) formas << FechamentoCaixaFormaPagamentoStore::fromDto(forma);
    // The store takes ownership of the raw pointers at this call.
    store->setFormasPagamento(formas);
    store->operacoes = dto->operacoes;
    return store;
}
