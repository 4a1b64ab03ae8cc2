/*
 * Checks a barcode before its lookup and turns the service's JSON answer into a new product beside
 * the edited one. The small readers at the top fetch members of the answer and decide, member by
 * member, whether a bad value is dropped or fails the whole lookup. produtoFromResponse() uses
 * them in two stages: what can be refused without touching the edited product comes first, then
 * the barcode is put on that product and the remaining fields are mapped. Refusals are exceptions
 * whose text is meant for the operator.
 */
#include "app/modules/produto/cadastro/cadastro_automatico/cadastro_automatico_produto.h"

#include <QRegularExpression>

#include "app/modules/administrativo/dados_empresa/exceptions/dados_empresa_incompleto_exception.h"
#include "app/modules/produto/exceptions/cadastro_automatico_produto_nao_encontrado_exception.h"
#include "app/shared/dtos/base_dto_fields.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/validators/limites_de_resposta.h"

namespace cadastro_automatico_produto {
namespace {

using Json = nlohmann::ordered_json;

// Absent, null and a parent that is not an object all give nullptr, so callers need one check. The
// pointer goes into `objeto` and is valid only while that lives.
const Json* membro(const Json& objeto, const char* nome) {
    if (!objeto.is_object()) return nullptr;
    const auto encontrado = objeto.find(nome);
    return encontrado == objeto.end() || encontrado->is_null() ? nullptr : &*encontrado;
}

// A text member as the product keeps it: absent or null is empty; a number keeps its JSON form.
QString texto(const Json& objeto, const char* nome) {
    const Json* valor = membro(objeto, nome);
    if (!valor) return {};
    if (valor->is_string()) return QString::fromStdString(valor->get<std::string>());
    // Booleans, arrays and objects end here too and come out as their JSON text.
    return QString::fromStdString(valor->dump());
}

std::optional<double> decimal(const QString& texto) {
    bool ok = false;
    const double valor = texto.trimmed().toDouble(&ok);
    return ok ? std::optional(valor) : std::nullopt;
}

[[noreturn]] void percentualInvalido(const Json& valor) {
    throw AppException(QStringLiteral("O servidor respondeu um percentual inválido: ") + QString::fromStdString(valor.dump()));
}

// A rate read, within 0 to 100 or the lookup fails.
double percentual(double lido, const Json& valor) {
    if (!LimitesDeResposta::percentual(lido)) percentualInvalido(valor);
    return lido;
}

// A rate the service sends either as a number or as a text; unreadable counts as not given.
std::optional<double> numeroTolerante(const Json& objeto, const char* nome) {
    const Json* valor = membro(objeto, nome);
    if (!valor) return std::nullopt;
    std::optional<double> lido;
    if (valor->is_number()) lido = valor->get<double>();
    if (valor->is_string()) lido = decimal(QString::fromStdString(valor->get<std::string>()));
    // Tolerance covers form, not range: "abc" gives none, but "120" is readable and fails the
    // lookup.
    if (lido) percentual(*lido, *valor);
    return lido;
}

// A rate the service always sends as a decimal text: anything else fails the lookup, so a
// wrong ICMS figure never reaches the product.
double numeroEstrito(const Json& objeto, const char* nome) {
    const Json* valor = membro(objeto, nome);
    // An absent rate is 0, not a failure. A present one has to be text: "18.00" gives 18, while
    // the JSON number 18 falls through to the error below.
    if (!valor) return 0;
    if (valor->is_string())
        if (const std::optional<double> lido = decimal(QString::fromStdString(valor->get<std::string>())))
            return percentual(*lido, *valor);
    // Reached by a value that is not text and by a text that is not a number. The call does not
    // return, so the function needs no value here.
    percentualInvalido(*valor);
}

// Stricter than texto(): a number is refused here, not converted. An empty text still passes,
// since only presence and type are checked.
QString textoObrigatorio(const Json& resposta, const char* nome, const QString& falta) {
    const Json* valor = membro(resposta, nome);
    if (!valor || !valor->is_string()) throw AppException(falta);
    return QString::fromStdString(valor->get<std::string>());
}

// Finds the subgroup by name inside the group, ignoring case, so "DOCES" reuses an existing
// "Doces" and no second one is created. An unknown name becomes a new subgroup that is added to
// `grupo`.
std::shared_ptr<ProdSubgrupoStore> subgrupoDaResposta(const Json& resposta, ProdGrupoStore& grupo) {
    const Json* nome = membro(resposta, "subgrupo");
    // Without a name the new store is returned unattached: it gets no group id and is not added to
    // the group.
    if (!nome) return ProdSubgrupoStoreFactory::novo();
    const QString descricao = texto(resposta, "subgrupo");
    const QList<std::shared_ptr<ProdSubgrupoStore>> visiveis = grupo.subgrupos();
    for (const std::shared_ptr<ProdSubgrupoStore>& existente : visiveis)
        if (existente->descricao().compare(descricao, Qt::CaseInsensitive) == 0) return existente;
    std::shared_ptr<ProdSubgrupoStore> novo = ProdSubgrupoStoreFactory::novo();
    novo->idProdGrupo = grupo.base.id;
    novo->setDescricao(descricao);
    grupo.adicionarSubgrupo(novo);
    return novo;
}

// What putting the barcode on the edited product changed, to put it back.
struct CodigoNoEditado {
    std::shared_ptr<ProdCodBarrasStore> entrada;
    bool acrescentada = false;
    // Meaningful only when `acrescentada` is false: the removal moment the existing entry had,
    // null if it was live.
    QDateTime dataHoraDeletadoAnterior;

    // An added entry is taken out by pointer, as comparing shared_ptr values does, so another
    // entry with the same code would not be mistaken for it. An entry that was already there stays
    // and only gets its former removal moment back.
    void desfazer(ProdutoStore& editado) const {
        if (acrescentada) {
            editado.codigosBarras().removeOne(entrada);
        } else {
            entrada->setDataHoraDeletado(dataHoraDeletadoAnterior);
        }
    }
};

// Makes the first entry with exactly this code live again, or adds a new one when there is none.
// The returned record is what desfazer() needs to reverse the step.
CodigoNoEditado colocarCodigo(ProdutoStore& editado, const QString& codigoBarras) {
    for (const std::shared_ptr<ProdCodBarrasStore>& existente : editado.codigosBarras())
        if (existente->codigoBarra() == codigoBarras) {
            // The old moment has to be recorded before the next line clears it, or there would be
            // nothing to restore.
            CodigoNoEditado mudanca{existente, false, existente->dataHoraDeletado()};
            existente->setDataHoraDeletado(QDateTime());
            return mudanca;
        }
    auto nova = std::make_shared<ProdCodBarrasStore>(std::nullopt, codigoBarras, editado.base().id);
    editado.adicionarCodigoBarras(nova);
    return {nova, true, QDateTime()};
}

// Gives the new product copies of the edited product's photos, plus the one in the answer. Working
// on copies leaves the edited product's photos as they are if the operator declines the summary.
QList<std::shared_ptr<ProdFotoStore>> fotosDaResposta(const Json& resposta, const ProdutoStore& editado) {
    const Json* foto = membro(resposta, "foto");
    QByteArray bytes;
    if (foto) {
        // A value that is not text is decoded as empty bytes and refused by the check below. With
        // the abort option one stray character rejects the photo, where the default would skip it
        // and return damaged bytes.
        const auto decodificada = QByteArray::fromBase64Encoding(
            foto->is_string() ? QByteArray::fromStdString(foto->get<std::string>()) : QByteArray(),
            QByteArray::AbortOnBase64DecodingErrors);
        if (!foto->is_string() || !decodificada || decodificada.decoded.isEmpty())
            throw AppException(QStringLiteral("A foto do produto recebida do servidor é inválida."));
        bytes = *decodificada;
    }
    QList<std::shared_ptr<ProdFotoStore>> fotos;
    for (const std::shared_ptr<ProdFotoStore>& original : editado.fotos()) {
        // The base fields are cloned as well, since sharing the pointer would let a change on the
        // copy show in the edited product.
        auto copia = std::make_shared<ProdFotoStore>(std::make_shared<BaseStoreFields>(*original->base()), original->foto(),
                                                     original->idProduto(), original->principal());
        copia->setDataHoraDeletado(original->dataHoraDeletado());
        // Only a photo that replaces them puts the shop's own photos aside.
        if (foto && copia->dataHoraDeletado().isNull()) {
            // A photo that had been removed earlier does not get here and keeps its own removal
            // moment, copied above.
            copia->deletar();
            copia->setPrincipal(false);
        }
        fotos << copia;
    }
    if (foto) {
        auto base = std::make_shared<BaseStoreFields>();
        base->fromBaseDtoFields(std::nullopt);
        // The live copies have just lost their main mark, so this is the only live main photo.
        fotos << std::make_shared<ProdFotoStore>(base, bytes, editado.base().id, true);
    }
    return fotos;
}

}  // namespace
}  // namespace cadastro_automatico_produto

void CadastroAutomaticoProduto::validarCodigoBarras(const QString& codigoBarras) {
    static const QRegularExpression inicio(QStringLiteral("^[a-zA-Z0-9]"));
    // Length and first character are separate conditions: "123456" is too short, and "-1234567" is
    // long enough but starts with a sign.
    if (codigoBarras.trimmed().isEmpty() || codigoBarras.size() < 7 || !inicio.match(codigoBarras).hasMatch())
        throw AppException(QStringLiteral("Código de barras informado é invalido."));
}

QString CadastroAutomaticoProduto::siglaEstado(const std::optional<DadosEmpresaDto>& empresa) {
    // The order matters: each test makes sure that the next one has something to dereference.
    if (!empresa || !empresa->endereco.cidade || empresa->endereco.cidade->siglaEstado.trimmed().isEmpty())
        throw DadosEmpresaIncompletoException(QStringLiteral("Os dados da empresa, nas configurações, estão incompletos."));
    return empresa->endereco.cidade->siglaEstado.trimmed().toUpper();
}

void CadastroAutomaticoProduto::verificarDuplicado(const ProdutoService& produtos, const QString& codigoBarras,
                                                   const QString& idEditado, bool bastaUmDoEditado) {
    const QList<ProdutoDto> comCodigo = produtos.getByCodigoBarras(codigoBarras);
    if (comCodigo.isEmpty()) return;
    const auto doEditado = [&](const ProdutoDto& p) { return p.base && p.base->id == idEditado; };
    // Take a code carried by the edited product and by one other. none_of is false, so the check
    // before the lookup passes; all_of is false too, so the check after it refuses.
    const bool recusado = bastaUmDoEditado ? std::none_of(comCodigo.begin(), comCodigo.end(), doEditado)
                                           : !std::all_of(comCodigo.begin(), comCodigo.end(), doEditado);
    if (recusado)
        throw AppException(QStringLiteral("Este código de barras já está cadastrado no produto \"") +
                           comCodigo.first().descricao + QLatin1Char('"'));
}

std::shared_ptr<ProdutoStore> CadastroAutomaticoProduto::produtoFromResponse(const nlohmann::ordered_json& resposta,
                                                                             const QString& codigoBarras,
                                                                             ProdutoStore& editado,
                                                                             const Servicos& servicos) {
    using namespace cadastro_automatico_produto;
    if (!resposta.is_object() || !resposta.contains("descricao"))
        throw CadastroAutomaticoProdutoNaoEncontradoException(codigoBarras);

    // The product needs a unit and a group: an answer without them cannot be used.
    const QString unidade = textoObrigatorio(resposta, "unidade", QStringLiteral("O servidor não informou a unidade do produto."));
    const Json* casas = membro(resposta, "numero_casas_decimais");
    if (!casas || !casas->is_number_integer())
        throw AppException(QStringLiteral("O servidor não informou as casas decimais da unidade do produto."));
    // An unsigned number is compared as quint64, because 18446744073709551615 read as qint64 would
    // become -1. Parsed negatives take the other branch. The get<int>() further down relies on
    // this range check.
    if (casas->is_number_unsigned() ? casas->get<quint64>() > quint64(LimitesDeResposta::kCasasDecimaisMaximas)
                                    : !LimitesDeResposta::casasDecimais(casas->get<qint64>()))
        throw AppException(QStringLiteral("O servidor informou casas decimais inválidas para a unidade do produto: ") +
                           QString::fromStdString(casas->dump()));
    const QString ncm = texto(resposta, "ncm");
    // An absent NCM is accepted and stays empty; only one that is given has to be valid.
    if (!ncm.isEmpty() && !LimitesDeResposta::ncm(ncm))
        throw AppException(QStringLiteral("O servidor respondeu um NCM inválido: ") + ncm);
    std::shared_ptr<ProdUnidadeStore> prodUnidade =
        ProdUnidadeStoreFactory::fromDto(servicos.unidades.getUnidadeFromResponse(unidade, casas->get<int>()));
    const QString grupo = textoObrigatorio(resposta, "grupo", QStringLiteral("O servidor não informou o grupo do produto."));
    std::shared_ptr<ProdGrupoStore> prodGrupo = ProdGrupoStoreFactory::fromDto(servicos.grupos.getGrupoFromResponse(grupo));
    std::shared_ptr<ProdSubgrupoStore> prodSubgrupo = subgrupoDaResposta(resposta, *prodGrupo);

    // `editado` changes from here on, so whatever can throw after this line belongs inside the
    // try. The steps above may throw freely, as they leave its barcode list untouched.
    const CodigoNoEditado mudanca = colocarCodigo(editado, codigoBarras);
    try {
        verificarDuplicado(servicos.produtos, codigoBarras, editado.base().id, false);

        // Takes the place of an absent "icms_fcp_uf": members read from it count as absent, so
        // both ICMS rates become 0 and CSOSN and "p_ibs_uf" become none. It is a named object
        // because `icms` refers to it until the mapping ends.
        const Json semIcms = Json::object();
        const Json* icmsMembro = membro(resposta, "icms_fcp_uf");
        const Json& icms = icmsMembro ? *icmsMembro : semIcms;

        // Starting from the edited product's fields carries over whatever is not assigned below.
        ProdutoStore::Campos c = editado.campos();
        // Read after colocarCodigo(), so the looked-up barcode is in the new product's list as
        // well.
        c.codigosBarras = std::make_shared<CodigosBarrasStores>(editado.codigosBarras());
        c.descricao = texto(resposta, "descricao");
        c.prodUnidade = prodUnidade;
        c.prodGrupo = prodGrupo;
        c.prodSubgrupo = prodSubgrupo;
        c.sitTribIcms = membro(icms, "csosn") ? std::optional(SituacaoTributariaIcmsDto::getByCodigo(texto(icms, "csosn")))
                                              : std::nullopt;
        c.pRedBcEfetIcms = numeroEstrito(icms, "p_red_bc");
        c.pAliqEfetIcms = numeroEstrito(icms, "p_aliq");
        c.sitTribPisCofins = membro(resposta, "cst_pis_cofins")
                                 ? std::optional(SituacaoTributariaPisCofinsDto::getByCodigo(texto(resposta, "cst_pis_cofins")))
                                 : std::nullopt;
        c.ncm = ncm;
        c.exTipi = texto(resposta, "ex_tipi");
        c.cest = texto(resposta, "cest");
        c.cBenef = texto(icms, "cbenef");
        c.cClassTrib = texto(resposta, "cod_class_trib_ibs_cbs");
        // Of the IBS and CBS rates only this one sits in the state's object; the three below are
        // read from the top level of the answer.
        c.pIbsUf = numeroTolerante(icms, "p_ibs_uf");
        c.pRedAliqIbsUf = numeroTolerante(resposta, "p_red_aliq_ibs");
        c.pCbs = numeroTolerante(resposta, "p_aliq_cbs");
        c.pRedAliqCbs = numeroTolerante(resposta, "p_red_aliq_cbs");
        c.origemMercadoria = OrigemMercadoriaDto::getByCodigo(0);

        auto novo = std::make_shared<ProdutoStore>(c);
        novo->fotos() = fotosDaResposta(resposta, editado);
        novo->setIndexFotoSelecionada(0);
        return novo;
    } catch (...) {
        // Runs for any exception, those of the duplicate check included, so the list is restored
        // before the caller sees the error.
        mudanca.desfazer(editado);
        throw;
    }
}

std::optional<QString> CadastroAutomaticoProduto::dataUltimaVerificacao(const nlohmann::ordered_json& resposta) {
    using namespace cadastro_automatico_produto;
    const Json* icms = membro(resposta, "icms_fcp_uf");
    if (!icms || !membro(*icms, "data_hora_conferencia")) return std::nullopt;
    // The ISO parser gets "2024-05-10T14:03:00" where the answer has a blank in the middle. The
    // call is qualified because the variable being declared hides the function of the same name.
    const QString texto = cadastro_automatico_produto::texto(*icms, "data_hora_conferencia").replace(QLatin1Char(' '), QLatin1Char('T'));
    const QDateTime momento = QDateTime::fromString(texto, Qt::ISODateWithMs);
    // An unreadable moment counts as not given; it does not fail the lookup.
    if (!momento.isValid()) return std::nullopt;
    // A moment without a zone was parsed as local time and stays as it is; at UTC-3,
    // "2024-05-10T14:03:00Z" becomes "10/05/2024 11:03:00".
    return momento.toLocalTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
}
