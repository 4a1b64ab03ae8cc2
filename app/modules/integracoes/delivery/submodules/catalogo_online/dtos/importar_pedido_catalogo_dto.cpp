#include "app/modules/integracoes/delivery/submodules/catalogo_online/dtos/importar_pedido_catalogo_dto.h"

#include <limits>

#include "app/shared/dtos/base_dto_fields.h"
#include "app/shared/utils/json_campos.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace pedido_catalogo {

using namespace JsonCampos;

namespace {

// The platform's reads, whose failures name it.
const Leitor campos{QStringLiteral("O Catálogo Online")};

double numero(const json& object, const char* key) {
    const std::optional<double> value = campos.real(object, key);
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

}  // namespace

MesaComanda MesaComanda::fromJson(const json& j) { return {campos.texto(j, "Id"), campos.inteiro(j, "Numero"), campos.booleano(j, "IsMesa")}; }

json MesaComanda::toJson() const { return {{"Id", emJson(id)}, {"Numero", emJson(numero)}, {"IsMesa", emJson(isMesa)}}; }

Cliente Cliente::fromJson(const json& j) {
    Cliente c;
    c.nome = campos.texto(j, "Nome");
    c.telefone = campos.texto(j, "Telefone");
    c.cpfCnpj = campos.texto(j, "CpfCnpj");
    c.logradouro = campos.texto(j, "Logradouro");
    c.numero = campos.texto(j, "Numero");
    c.complemento = campos.texto(j, "Complemento");
    c.bairro = campos.texto(j, "Bairro");
    c.cidade = campos.texto(j, "Cidade");
    c.cep = campos.texto(j, "Cep");
    c.pontoReferencia = campos.texto(j, "PontoReferencia");
    c.codigoCidade = campos.inteiro(j, "CodigoCidade");
    c.uf = campos.texto(j, "Uf");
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

FormaEntrega FormaEntrega::fromJson(const json& j) { return {campos.inteiro(j, "Codigo"), campos.texto(j, "Nome")}; }

json FormaEntrega::toJson() const { return {{"Codigo", emJson(codigo)}, {"Nome", emJson(nome)}}; }

Transacao Transacao::fromJson(const json& j) {
    Transacao t;
    t.pixEndToEndId = campos.texto(j, "PixEndToEndId");
    campos.texto(j, "CartaoTid");  // checked, not kept
    t.cartaoNsu = campos.texto(j, "CartaoNsu");
    t.cartaoCodigoAutorizacao = campos.texto(j, "CartaoCodigoAutorizacao");
    campos.texto(j, "CartaoBandeira");  // checked, not kept
    t.cartaoTBand = campos.texto(j, "CartaoTBand");
    t.nomeInstituicaoFinanceira = campos.texto(j, "NomeInstituicaoFinanceira");
    t.cnpjInstituicaoFinanceira = campos.texto(j, "CnpjInstituicaoFinanceira");
    t.faturaContaDigitalId = campos.inteiro(j, "FaturaContaDigitalId");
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
    f.codigo = campos.inteiro(j, "Codigo");
    f.nome = campos.texto(j, "Nome");
    f.transacao = campos.registro<Transacao>(j, "Transacao");
    return f;
}

json FormaPagamento::toJson() const {
    json object{{"Codigo", emJson(codigo)}, {"Nome", emJson(nome)}};
    registroSePresente(object, "Transacao", transacao);
    return object;
}

TaxaDelivery TaxaDelivery::fromJson(const json& j) {
    TaxaDelivery t;
    t.nome = campos.texto(j, "Nome");
    t.valor = numero(j, "Valor");
    return t;
}

json TaxaDelivery::toJson() const { return {{"Nome", emJson(nome)}, {"Valor", valor}}; }

CupomPedidoCatalogo CupomPedidoCatalogo::fromJson(const json& j) {
    CupomPedidoCatalogo c;
    c.id = campos.texto(j, "Id");
    c.codigoCupom = campos.texto(j, "CodigoCupom");
    c.descricaoCupom = campos.texto(j, "DescricaoCupom");
    c.isDescontoPercentual = campos.booleano(j, "IsDescontoPercentual").value_or(false);
    const std::optional<qint64> tipo = campos.inteiro(j, "TipoAplicacaoCupom");
    c.tipoAplicacaoCupom = EnumAplicacaoCupomHelper::getByCodigo(codigoDeEnum(tipo));
    c.valorDescontoAplicadoCupom = campos.real(j, "ValorDescontoAplicadoCupom");
    c.habilitadoLimiteGeralCupom = campos.booleano(j, "HabilitadoLimiteGeralCupom").value_or(false);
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

Unidade Unidade::fromJson(const json& j) { return {campos.texto(j, "Nome"), campos.inteiro(j, "NumeroCasasDecimais")}; }

json Unidade::toJson() const { return {{"Nome", emJson(nome)}, {"NumeroCasasDecimais", emJson(numeroCasasDecimais)}}; }

Produto Produto::fromJson(const json& j) {
    Produto p;
    p.id = campos.texto(j, "Id");
    p.codigo = campos.texto(j, "Codigo");
    p.nome = campos.texto(j, "Nome");
    p.descricaoCompleta = campos.texto(j, "DescricaoCompleta");
    p.idCategoria = campos.texto(j, "IdCategoria");
    p.unidade = campos.registro<Unidade>(j, "Unidade");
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
    c.idProduto = campos.texto(j, "IdProduto");
    c.nome = campos.texto(j, "Nome");
    c.preco = numero(j, "Preco");
    c.quantidade = numero(j, "Quantidade");
    return c;
}

json Composicao::toJson() const {
    return {{"IdProduto", emJson(idProduto)}, {"Nome", emJson(nome)}, {"Preco", preco}, {"Quantidade", quantidade}};
}

ComplementoItens ComplementoItens::fromJson(const json& j) {
    ComplementoItens c;
    c.id = campos.texto(j, "Id");
    c.nome = campos.texto(j, "Nome");
    c.valor = numero(j, "Valor");
    return c;
}

json ComplementoItens::toJson() const { return {{"Id", emJson(id)}, {"Nome", emJson(nome)}, {"Valor", valor}}; }

Complemento Complemento::fromJson(const json& j) {
    Complemento c;
    c.id = campos.texto(j, "Id");
    c.nome = campos.texto(j, "Nome");
    c.itens = campos.lista<ComplementoItens>(j, "Itens");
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
    s.complemento = campos.registro<Complemento>(j, "Complemento");
    s.itens = campos.lista<ComplementoItens>(j, "Itens");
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
    i.idCarrinhoItem = campos.texto(j, "IdCarrinhoItem");
    i.produto = campos.registro<Produto>(j, "Produto");
    i.quantidade = numero(j, "Quantidade");
    i.observacao = campos.texto(j, "Observacao");
    i.total = numero(j, "Total");
    i.subItens = campos.lista<SubItens>(j, "SubItens");
    i.composicoes = campos.lista<Composicao>(j, "Composicoes");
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
    p.codigo = campos.texto(j, "Codigo");
    p.mesaComanda = campos.registro<MesaComanda>(j, "MesaComanda");
    p.dataHoraCriado = dataHoraLocal(campos.texto(j, "DataHoraCriadoTz"), agora);
    p.status = campos.texto(j, "Status");
    p.itens = campos.lista<Itens>(j, "Itens");
    p.cliente = campos.registro<Cliente>(j, "Cliente");
    p.formaEntrega = campos.registro<FormaEntrega>(j, "FormaEntrega");
    p.formaPagamento = campos.registro<FormaPagamento>(j, "FormaPagamento");
    p.cobrancaAntecipada = campos.booleano(j, "CobrancaAntecipada");
    p.totalBruto = numero(j, "TotalBruto");
    p.total = numero(j, "Total");
    p.troco = campos.real(j, "Troco").value_or(0);
    p.id = idDoPedido(j);
    p.taxaDelivery = campos.registro<TaxaDelivery>(j, "TaxaDelivery");
    p.observacao = campos.texto(j, "Observacao");
    p.cupomDesconto = campos.registro<CupomPedidoCatalogo>(j, "CupomDesconto");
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
