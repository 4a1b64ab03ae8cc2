#include "app/modules/integracoes/delivery/submodules/catalogo_online/dtos/importar_pedido_catalogo_dto.h"

#include <cstdint>
#include <limits>

#include "app/shared/dtos/base_dto_fields.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace pedido_catalogo {

namespace {

const json* campo(const json& object, const char* key) {
    const auto found = object.find(key);
    return found == object.end() || found->is_null() ? nullptr : &*found;
}

[[noreturn]] void tipoInvalido(const char* key) {
    throw FormatException(
        QStringLiteral("O Catálogo Online enviou o campo \"%1\" num formato inesperado.").arg(QLatin1String(key)));
}

const json& objeto(const json& value, const char* key) {
    if (!value.is_object()) tipoInvalido(key);
    return value;
}

std::optional<QString> texto(const json& object, const char* key) {
    const json* value = campo(object, key);
    if (!value) return std::nullopt;
    if (!value->is_string()) tipoInvalido(key);
    return QString::fromStdString(value->get<std::string>());
}

// A JSON integer that fits: one past the signed range would wrap into another number (an
// order number below the last one imported).
bool inteiroQueCabe(const json& value) {
    return value.is_number_integer() &&
           (!value.is_number_unsigned() || value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<qint64>::max()));
}

std::optional<qint64> inteiro(const json& object, const char* key) {
    const json* value = campo(object, key);
    if (!value) return std::nullopt;
    if (!inteiroQueCabe(*value)) tipoInvalido(key);
    return value->get<qint64>();
}

std::optional<bool> flag(const json& object, const char* key) {
    const json* value = campo(object, key);
    if (!value) return std::nullopt;
    if (!value->is_boolean()) tipoInvalido(key);
    return value->get<bool>();
}

// An amount: integral and fractional literals alike.
std::optional<double> numeroOpcional(const json& object, const char* key) {
    const json* value = campo(object, key);
    if (!value) return std::nullopt;
    if (!value->is_number()) tipoInvalido(key);
    return value->get<double>();
}

double numero(const json& object, const char* key) {
    const std::optional<double> value = numeroOpcional(object, key);
    if (!value) throw FormatException(QStringLiteral("Valor inválido."));
    return *value;
}

// The value's text form read as a whole number: a JSON string of digits counts like the number.
std::optional<qint64> inteiroDoTexto(const json& value) {
    if (inteiroQueCabe(value)) return value.get<qint64>();
    if (!value.is_string()) return std::nullopt;
    bool ok = false;
    const qint64 n = QString::fromStdString(value.get<std::string>()).toLongLong(&ok);
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

// A code looked up among an enum's stored values: one outside int's range names no member,
// rather than the member its low bits would.
std::optional<int> codigoDeEnum(const std::optional<qint64>& valor) {
    if (!valor || *valor < std::numeric_limits<int>::min() || *valor > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(*valor);
}

template <typename T>
std::optional<T> registro(const json& object, const char* key) {
    const json* value = campo(object, key);
    if (!value) return std::nullopt;
    return T::fromJson(objeto(*value, key));
}

template <typename T>
std::optional<QList<T>> lista(const json& object, const char* key) {
    const json* value = campo(object, key);
    if (!value) return std::nullopt;
    if (!value->is_array()) tipoInvalido(key);
    QList<T> items;
    items.reserve(static_cast<qsizetype>(value->size()));
    for (const json& element : *value) items.append(T::fromJson(objeto(element, key)));
    return items;
}

json emJson(const std::optional<QString>& value) { return value ? json(value->toStdString()) : json(nullptr); }
template <typename N>
json emJson(const std::optional<N>& value) {
    return value ? json(*value) : json(nullptr);
}

template <typename T>
void registroSePresente(json& object, const char* key, const std::optional<T>& value) {
    if (value) object[key] = value->toJson();
}
template <typename T>
void listaSePresente(json& object, const char* key, const std::optional<QList<T>>& values) {
    if (!values) return;
    json items = json::array();
    for (const T& value : *values) items.push_back(value.toJson());
    object[key] = std::move(items);
}

}  // namespace

MesaComanda MesaComanda::fromJson(const json& j) { return {texto(j, "Id"), inteiro(j, "Numero"), flag(j, "IsMesa")}; }

json MesaComanda::toJson() const { return {{"Id", emJson(id)}, {"Numero", emJson(numero)}, {"IsMesa", emJson(isMesa)}}; }

Cliente Cliente::fromJson(const json& j) {
    Cliente c;
    c.nome = texto(j, "Nome");
    c.telefone = texto(j, "Telefone");
    c.cpfCnpj = texto(j, "CpfCnpj");
    c.logradouro = texto(j, "Logradouro");
    c.numero = texto(j, "Numero");
    c.complemento = texto(j, "Complemento");
    c.bairro = texto(j, "Bairro");
    c.cidade = texto(j, "Cidade");
    c.cep = texto(j, "Cep");
    c.pontoReferencia = texto(j, "PontoReferencia");
    c.codigoCidade = inteiro(j, "CodigoCidade");
    c.uf = texto(j, "Uf");
    return c;
}

json Cliente::toJson() const {
    return {{"Nome", emJson(nome)},
            {"Telefone", emJson(telefone)},
            {"CpfCnpj", emJson(cpfCnpj)},
            {"Logradouro", emJson(logradouro)},
            {"Numero", emJson(numero)},
            {"Complemento", emJson(complemento)},
            {"Bairro", emJson(bairro)},
            {"Cidade", emJson(cidade)},
            {"Cep", emJson(cep)},
            {"PontoReferencia", emJson(pontoReferencia)},
            {"CodigoCidade", emJson(codigoCidade)},
            {"Uf", emJson(uf)}};
}

FormaEntrega FormaEntrega::fromJson(const json& j) { return {inteiro(j, "Codigo"), texto(j, "Nome")}; }

json FormaEntrega::toJson() const { return {{"Codigo", emJson(codigo)}, {"Nome", emJson(nome)}}; }

Transacao Transacao::fromJson(const json& j) {
    Transacao t;
    t.pixEndToEndId = texto(j, "PixEndToEndId");
    texto(j, "CartaoTid");  // checked, not kept
    t.cartaoNsu = texto(j, "CartaoNsu");
    t.cartaoCodigoAutorizacao = texto(j, "CartaoCodigoAutorizacao");
    texto(j, "CartaoBandeira");  // checked, not kept
    t.cartaoTBand = texto(j, "CartaoTBand");
    t.nomeInstituicaoFinanceira = texto(j, "NomeInstituicaoFinanceira");
    t.cnpjInstituicaoFinanceira = texto(j, "CnpjInstituicaoFinanceira");
    t.faturaContaDigitalId = inteiro(j, "FaturaContaDigitalId");
    return t;
}

json Transacao::toJson() const {
    return {{"PixEndToEndId", emJson(pixEndToEndId)},
            {"CartaoNsu", emJson(cartaoNsu)},
            {"CartaoCodigoAutorizacao", emJson(cartaoCodigoAutorizacao)},
            {"CartaoTBand", emJson(cartaoTBand)},
            {"NomeInstituicaoFinanceira", emJson(nomeInstituicaoFinanceira)},
            {"CnpjInstituicaoFinanceira", emJson(cnpjInstituicaoFinanceira)},
            {"FaturaContaDigitalId", emJson(faturaContaDigitalId)}};
}

FormaPagamento FormaPagamento::fromJson(const json& j) {
    FormaPagamento f;
    f.codigo = inteiro(j, "Codigo");
    f.nome = texto(j, "Nome");
    f.transacao = registro<Transacao>(j, "Transacao");
    return f;
}

json FormaPagamento::toJson() const {
    json object{{"Codigo", emJson(codigo)}, {"Nome", emJson(nome)}};
    registroSePresente(object, "Transacao", transacao);
    return object;
}

TaxaDelivery TaxaDelivery::fromJson(const json& j) {
    TaxaDelivery t;
    t.nome = texto(j, "Nome");
    t.valor = numero(j, "Valor");
    return t;
}

json TaxaDelivery::toJson() const { return {{"Nome", emJson(nome)}, {"Valor", valor}}; }

CupomPedidoCatalogo CupomPedidoCatalogo::fromJson(const json& j) {
    CupomPedidoCatalogo c;
    c.id = texto(j, "Id");
    c.codigoCupom = texto(j, "CodigoCupom");
    c.descricaoCupom = texto(j, "DescricaoCupom");
    c.isDescontoPercentual = flag(j, "IsDescontoPercentual").value_or(false);
    const std::optional<qint64> tipo = inteiro(j, "TipoAplicacaoCupom");
    c.tipoAplicacaoCupom = EnumAplicacaoCupomHelper::getByCodigo(codigoDeEnum(tipo));
    c.valorDescontoAplicadoCupom = numeroOpcional(j, "ValorDescontoAplicadoCupom");
    c.habilitadoLimiteGeralCupom = flag(j, "HabilitadoLimiteGeralCupom").value_or(false);
    return c;
}

json CupomPedidoCatalogo::toJson() const {
    const json tipo = tipoAplicacaoCupom ? json(EnumAplicacaoCupomHelper::codigo(*tipoAplicacaoCupom)) : json(nullptr);
    return {{"Id", emJson(id)},
            {"CodigoCupom", emJson(codigoCupom)},
            {"DescricaoCupom", emJson(descricaoCupom)},
            {"IsDescontoPercentual", isDescontoPercentual},
            {"TipoAplicacaoCupom", tipo},
            {"ValorDescontoAplicadoCupom", emJson(valorDescontoAplicadoCupom)},
            {"HabilitadoLimiteGeralCupom", habilitadoLimiteGeralCupom}};
}

Unidade Unidade::fromJson(const json& j) { return {texto(j, "Nome"), inteiro(j, "NumeroCasasDecimais")}; }

json Unidade::toJson() const { return {{"Nome", emJson(nome)}, {"NumeroCasasDecimais", emJson(numeroCasasDecimais)}}; }

Produto Produto::fromJson(const json& j) {
    Produto p;
    p.id = texto(j, "Id");
    p.codigo = texto(j, "Codigo");
    p.nome = texto(j, "Nome");
    p.descricaoCompleta = texto(j, "DescricaoCompleta");
    p.idCategoria = texto(j, "IdCategoria");
    p.unidade = registro<Unidade>(j, "Unidade");
    p.preco = numero(j, "Preco");
    // Any value: its text read as the kind's code; what matches no kind is a plain product.
    const json* tipo = campo(j, "TipoProdutoComposicao");
    p.tipoProdutoComposicao = EnumTipoProdutoComposicaoHelper::getByValue(codigoDeEnum(tipo ? inteiroDoTexto(*tipo) : std::nullopt))
                                  .value_or(EnumTipoProdutoComposicao::normal);
    return p;
}

json Produto::toJson() const {
    json object{{"Id", emJson(id)},     {"Codigo", emJson(codigo)},
                {"Nome", emJson(nome)}, {"DescricaoCompleta", emJson(descricaoCompleta)},
                {"IdCategoria", emJson(idCategoria)}};
    registroSePresente(object, "Unidade", unidade);
    object["Preco"] = preco;
    object["TipoProdutoComposicao"] = EnumTipoProdutoComposicaoHelper::value(tipoProdutoComposicao);
    return object;
}

Composicao Composicao::fromJson(const json& j) {
    Composicao c;
    c.idProduto = texto(j, "IdProduto");
    c.nome = texto(j, "Nome");
    c.preco = numero(j, "Preco");
    c.quantidade = numero(j, "Quantidade");
    return c;
}

json Composicao::toJson() const {
    return {{"IdProduto", emJson(idProduto)}, {"Nome", emJson(nome)}, {"Preco", preco}, {"Quantidade", quantidade}};
}

ComplementoItens ComplementoItens::fromJson(const json& j) {
    ComplementoItens c;
    c.id = texto(j, "Id");
    c.nome = texto(j, "Nome");
    c.valor = numero(j, "Valor");
    return c;
}

json ComplementoItens::toJson() const { return {{"Id", emJson(id)}, {"Nome", emJson(nome)}, {"Valor", valor}}; }

Complemento Complemento::fromJson(const json& j) {
    Complemento c;
    c.id = texto(j, "Id");
    c.nome = texto(j, "Nome");
    c.itens = lista<ComplementoItens>(j, "Itens");
    c.quantidadeMinima = numero(j, "QuantidadeMinima");
    c.quantidadeMaxima = numero(j, "QuantidadeMaxima");
    return c;
}

json Complemento::toJson() const {
    json object{{"Id", emJson(id)}, {"Nome", emJson(nome)}};
    listaSePresente(object, "Itens", itens);
    object["QuantidadeMinima"] = quantidadeMinima;
    object["QuantidadeMaxima"] = quantidadeMaxima;
    return object;
}

SubItens SubItens::fromJson(const json& j) {
    SubItens s;
    s.complemento = registro<Complemento>(j, "Complemento");
    s.itens = lista<ComplementoItens>(j, "Itens");
    return s;
}

json SubItens::toJson() const {
    json object = json::object();
    registroSePresente(object, "Complemento", complemento);
    listaSePresente(object, "Itens", itens);
    return object;
}

Itens Itens::fromJson(const json& j) {
    Itens i;
    i.idCarrinhoItem = texto(j, "IdCarrinhoItem");
    i.produto = registro<Produto>(j, "Produto");
    i.quantidade = numero(j, "Quantidade");
    i.observacao = texto(j, "Observacao");
    i.total = numero(j, "Total");
    i.subItens = lista<SubItens>(j, "SubItens");
    i.composicoes = lista<Composicao>(j, "Composicoes");
    return i;
}

json Itens::toJson() const {
    json object{{"IdCarrinhoItem", emJson(idCarrinhoItem)}};
    registroSePresente(object, "Produto", produto);
    object["Quantidade"] = quantidade;
    object["Observacao"] = emJson(observacao);
    object["Total"] = total;
    listaSePresente(object, "SubItens", subItens);
    listaSePresente(object, "Composicoes", composicoes);
    return object;
}

namespace {

// The platform's time with its offset, kept as this device's local time.
QString dataHoraLocal(const std::optional<QString>& texto, const QDateTime& agora) {
    if (!texto || texto->trimmed().isEmpty()) return BaseDtoTime::toIso(agora);
    const QDateTime lida = QDateTime::fromString(texto->trimmed(), Qt::ISODateWithMs);
    if (!lida.isValid()) throw FormatException(QStringLiteral("Data e hora do pedido inválida: ") + *texto);
    return BaseDtoTime::toIso(lida);
}

qint64 idDoPedido(const json& j) {
    const json* id = campo(j, "Id");
    const std::optional<qint64> numero = id ? inteiroDoTexto(*id) : std::nullopt;
    if (!numero) throw FormatException(QStringLiteral("O Catálogo Online enviou um pedido sem número (\"Id\")."));
    return *numero;
}

ImportarPedidoCatalogoDto lerPedido(const json& j, const QDateTime& agora) {
    ImportarPedidoCatalogoDto p;
    p.codigo = texto(j, "Codigo");
    p.mesaComanda = registro<MesaComanda>(j, "MesaComanda");
    p.dataHoraCriado = dataHoraLocal(texto(j, "DataHoraCriadoTz"), agora);
    p.status = texto(j, "Status");
    p.itens = lista<Itens>(j, "Itens");
    p.cliente = registro<Cliente>(j, "Cliente");
    p.formaEntrega = registro<FormaEntrega>(j, "FormaEntrega");
    p.formaPagamento = registro<FormaPagamento>(j, "FormaPagamento");
    p.cobrancaAntecipada = flag(j, "CobrancaAntecipada");
    p.totalBruto = numero(j, "TotalBruto");
    p.total = numero(j, "Total");
    p.troco = numeroOpcional(j, "Troco").value_or(0);
    p.id = idDoPedido(j);
    p.taxaDelivery = registro<TaxaDelivery>(j, "TaxaDelivery");
    p.observacao = texto(j, "Observacao");
    p.cupomDesconto = registro<CupomPedidoCatalogo>(j, "CupomDesconto");
    return p;
}

json escreverPedido(const ImportarPedidoCatalogoDto& p) {
    json object{{"Codigo", emJson(p.codigo)}};
    registroSePresente(object, "MesaComanda", p.mesaComanda);
    object["DataHoraCriadoTz"] = p.dataHoraCriado.toStdString();
    object["Status"] = emJson(p.status);
    listaSePresente(object, "Itens", p.itens);
    registroSePresente(object, "Cliente", p.cliente);
    registroSePresente(object, "FormaEntrega", p.formaEntrega);
    registroSePresente(object, "FormaPagamento", p.formaPagamento);
    registroSePresente(object, "CupomDesconto", p.cupomDesconto);
    object["CobrancaAntecipada"] = emJson(p.cobrancaAntecipada);
    object["TotalBruto"] = p.totalBruto;
    object["Total"] = p.total;
    object["Troco"] = p.troco;
    object["Id"] = p.id;
    registroSePresente(object, "TaxaDelivery", p.taxaDelivery);
    object["Observacao"] = emJson(p.observacao);
    return object;
}

}  // namespace

}  // namespace pedido_catalogo

ImportarPedidoCatalogoDto ImportarPedidoCatalogoDto::fromJson(const nlohmann::ordered_json& j, const QDateTime& agora) {
    return pedido_catalogo::lerPedido(j, agora);
}

nlohmann::ordered_json ImportarPedidoCatalogoDto::toJson() const { return pedido_catalogo::escreverPedido(*this); }

QString ImportarPedidoCatalogoDto::descricao() const {
    if (mesaComanda) {
        const QString tipo = mesaComanda->isMesa.value_or(false) ? QStringLiteral("Mesa") : QStringLiteral("Comanda");
        return tipo + QLatin1Char(' ') + (mesaComanda->numero ? QString::number(*mesaComanda->numero) : QString());
    }
    if (cliente && cliente->nome && !cliente->nome->isEmpty()) return *cliente->nome;
    return QStringLiteral("Cliente não informado");
}
