/*
 * Saves the online catalogue's settings and keeps what depends on them in step: the centralised
 * base, the sub-domain published on the platform, the order polling and the product flags. A save
 * validates first, then talks to the base and the platform, and only then opens the local
 * transaction, so no network call happens inside it. Fields that the order intake writes are
 * merged twice, from the row read at the start and from the row inside the transaction, because
 * the intake can run in between. Product queries and flag changes are handed to the product
 * service.
 */
#include "app/modules/administrativo/catalogo_online/services/configuracao_catalogo_service.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include "app/modules/administrativo/catalogo_online/utils/validator_subdominio.h"
#include "app/modules/produto/services/produto_service.h"
#include "app/shared/api/api.h"
#include "app/shared/api/api_exception.h"
#include "app/shared/api/base_centralizada_api.h"
#include "app/shared/api/i_catalogo_online_api.h"
#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/repositories/column_values.h"
#include "app/shared/utils/logger.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace configuracao_catalogo_service {
namespace {

// The online catalogue and the digital menu share one sub-domain, so the page is needed while
// either is on and withdrawn only when both are off.
bool algumCanal(const ConfiguracaoCatalogoDto& c) { return c.habilitado || c.menuDigitalHabilitado; }

// A sub-domain that is not blank and keeps the form rules; the platform is not asked.
void validarFormaSubdominio(const QString& subdominio) {
    if (subdominio.trimmed().isEmpty()) throw AppException(QStringLiteral("Informe um subdomínio."));
    // An error text that is blank counts as no error, so a refusal always has something to show.
    if (const std::optional<QString> erro = ValidatorSubdominio::validate(subdominio); erro && !erro->trimmed().isEmpty())
        throw AppException(*erro);
}

using Flag = ProdutoService::FlagProduto;

// A flag carries two spellings of one setting and a single value. Both spellings must name the
// same setting, as they travel together to updateFlags.
Flag vendidoNoCatalogo(bool v) { return {QStringLiteral("VendidoNoCatalogo"), QStringLiteral("vendido_no_catalogo"), v}; }
Flag exibidoNoMenuDigital(bool v) {
    return {QStringLiteral("ExibidoNoMenuDigital"), QStringLiteral("exibido_no_menu_digital"), v};
}
Flag estoqueCatalogo(bool v) {
    return {QStringLiteral("ControleEstoqueProdutoCatalogoOnlineHabilitado"),
            QStringLiteral("estoque_produto_catalogo_online_habilitado"), v};
}
Flag estoqueMenuDigital(bool v) {
    return {QStringLiteral("ControleEstoqueProdutoMenuDigitalHabilitado"), QStringLiteral("estoque_produto_menu_digital_habilitado"),
            v};
}
Flag avisoEscassez(bool v) {
    return {QStringLiteral("AvisoEscassezProdutoCatalogoOnlineHabilitado"),
            QStringLiteral("aviso_escassez_produto_catalogo_online_habilitado"), v};
}

// Each product's flags, in product order.
QList<QPair<QString, QList<Flag>>> flagsDe(const QList<ProdutoDto>& produtos,
                                           const std::function<QList<Flag>(const ProdutoDto&)>& flags) {
    QList<QPair<QString, QList<Flag>>> porProduto;
    porProduto.reserve(produtos.size());
    // A product without base fields gets an empty id and keeps its place in the list.
    for (const ProdutoDto& p : produtos) porProduto.append({p.base ? p.base->id : QString(), flags(p)});
    return porProduto;
}

// Letters, digits and inner hyphens, 1 to 63 of them: what a host name's first label may hold,
// so nothing in it can reach a request as anything but that label.
bool umRotuloDns(const QString& subdominio) {
    // The first and last characters must be a letter or digit, with up to 61 in between, which
    // gives 1 + 61 + 1 = 63. The optional group lets a single character pass; "loja-1" matches
    // while "-loja" and "loja.br" do not.
    static const QRegularExpression rotulo(QStringLiteral("^[A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?$"));
    return rotulo.match(subdominio).hasMatch();
}

// The fields the order intake owns, as the stored row holds them.
struct CamposDoPedido {
    QString ultimoIdPedidoMigracao;
    qint64 ultimoIdPedidoImportado = 0;
    QString idDispositivoPolling;
};

// Keeps a save made from an older copy of the settings from undoing the intake's progress. A blank
// migrated order takes the stored one, and the imported order number never goes back: 120 in the
// record against 135 stored gives 135. The polling device is taken from the row only when the
// record names none and the row names a real one, so a device chosen in the record wins.
void manterCamposDoPedido(ConfiguracaoCatalogoDto& record, const CamposDoPedido& armazenado) {
    if (record.ultimoIdPedidoMigracao.isEmpty()) record.ultimoIdPedidoMigracao = armazenado.ultimoIdPedidoMigracao;
    record.ultimoIdPedidoImportado = std::max(record.ultimoIdPedidoImportado, armazenado.ultimoIdPedidoImportado);
    const bool semDispositivo = record.idDispositivoPolling.isEmpty() ||
                                record.idDispositivoPolling == ConfiguracaoCatalogoService::kNenhumDispositivo;
    if (semDispositivo && !armazenado.idDispositivoPolling.isEmpty() &&
        armazenado.idDispositivoPolling != ConfiguracaoCatalogoService::kNenhumDispositivo)
        record.idDispositivoPolling = armazenado.idDispositivoPolling;
}

CamposDoPedido camposDe(const ConfiguracaoCatalogoDto& c) {
    return {c.ultimoIdPedidoMigracao, c.ultimoIdPedidoImportado, c.idDispositivoPolling};
}

// The row as it stands inside the save's transaction: the intake may have written it while the
// servers answered.
std::optional<CamposDoPedido> camposNaTransacao(DatabaseExecutor& txn, const QString& id) {
    const QList<SqlRow> rows = txn.rawQuery(
        QStringLiteral("SELECT ultimo_id_pedido_migracao, ultimo_id_pedido_importado, id_dispositivo_polling "
                       "FROM config_catalogo WHERE id_config_catalogo = ?"),
        {id});
    // On a first save there is no row yet and so nothing to merge.
    if (rows.isEmpty()) return std::nullopt;
    using namespace ColumnValues;
    return CamposDoPedido{text(rows.first(), QStringLiteral("ultimo_id_pedido_migracao")),
                          integer(rows.first(), QStringLiteral("ultimo_id_pedido_importado")).value_or(0),
                          text(rows.first(), QStringLiteral("id_dispositivo_polling"))};
}

// The base's answer gives the identity, times and opening hours as it stored them, and the last
// migrated order when it holds one (it owns that number); every other field stays as sent.
ConfiguracaoCatalogoDto comBaseDaNuvem(ConfiguracaoCatalogoDto record, const ConfiguracaoCatalogoDto& resposta) {
    record.base = resposta.base;
    record.horarios = resposta.horarios;
    if (!resposta.ultimoIdPedidoMigracao.isEmpty()) record.ultimoIdPedidoMigracao = resposta.ultimoIdPedidoMigracao;
    return record;
}

}  // namespace
}  // namespace configuracao_catalogo_service

namespace ccs = configuracao_catalogo_service;

ConfiguracaoCatalogoService::ConfiguracaoCatalogoService(std::shared_ptr<ConfiguracaoCatalogoRepositoryLocal> repository,
                                                         std::shared_ptr<IRecordSincService<ConfiguracaoCatalogoDto>> sinc,
                                                         Colaboradores colaboradores)
    : WriteThroughService(repository, std::move(sinc)), c_(std::move(colaboradores)) {
    // The default rule reads through the same repository as this service, which is why the pointer
    // is copied and not moved into the base class above.
    if (!c_.formasPagamento) c_.formasPagamento = std::make_shared<ConfiguracaoCatalogoFormasPagamentoService>(repository);
}

ConfiguracaoCatalogoDto ConfiguracaoCatalogoService::saveOrUpdate(const ConfiguracaoCatalogoDto& dto) {
    // Only the online catalogue needs a way to pay; a save with just the digital menu on skips
    // this rule.
    if (dto.habilitado) c_.formasPagamento->validarFormasPagamento({.catalogoDto = dto});
    // Read before anything is written: the sub-domain checks, the first merge and the publication
    // all compare against this state.
    const std::optional<ConfiguracaoCatalogoDto> anterior = get();
    // Switching both channels off is never refused for the sub-domain, nor does it ask the
    // platform; a sub-domain edited while both are off still has to be well formed. The one
    // already stored is not refused again for the form rules (it may come from the centralised
    // base or an earlier version, a hyphen in it, and every save would fail) so long as it is
    // one plain DNS label; and while it stays published the platform would only answer that the
    // store's own sub-domain is free, so it is not asked.
    const bool subdominioAlterado = !anterior || anterior->subdominio != dto.subdominio;
    // True only when a stored record exists, since without one the sub-domain counts as changed.
    // The branch below depends on that when it dereferences anterior.
    const bool armazenadoAceito = !subdominioAlterado && ccs::umRotuloDns(dto.subdominio);
    // A new or edited sub-domain gets the form rules and the platform's answer. An accepted stored
    // one is asked about only when the page comes back from both channels off, because the name
    // may have been taken by someone else meanwhile.
    if (ccs::algumCanal(dto)) {
        if (!armazenadoAceito)
            validarSubdominio(dto.subdominio);
        else if (!ccs::algumCanal(*anterior) && !subdominioDisponivel(dto.subdominio))
            throw AppException(QStringLiteral("O subdomínio \"%1\" já está em uso.").arg(dto.subdominio));
    } else if (!dto.subdominio.isEmpty() && subdominioAlterado) {
        ccs::validarFormaSubdominio(dto.subdominio);
    }

    // The caller's record stays as given; the merge works on a copy, so the base already receives
    // the intake's latest known values.
    ConfiguracaoCatalogoDto registro = dto;
    if (anterior) ccs::manterCamposDoPedido(registro, ccs::camposDe(*anterior));
    // Checked before anything travels, with or without the centralised base: the platform must
    // never publish or withdraw for a record this device then refuses to write.
    repository().validateBeforeSending(registro);
    // The network, in this order, before the transaction: the centralised base, then the
    // platform's publication from what the base stored.
    Envio envio = enviarBaseCentralizada(registro);
    // Compares the state before the save with the record the base answered with, not with the
    // caller's dto.
    publicarSubdominio(anterior, envio.record);

    ConfiguracaoCatalogoDto salvo;
    // The row is read again under the transaction and merged just before writing. If the intake
    // stored order 140 while the servers answered and the record still holds 135, 140 is what gets
    // written.
    SQFLiteHelper().getDb()->transaction([&](Transaction& txn) {
        const BaseDtoFields* base = RecordBase::of(envio.record);
        if (base && !base->id.isEmpty())
            if (const std::optional<ccs::CamposDoPedido> agora = ccs::camposNaTransacao(txn, base->id))
                ccs::manterCamposDoPedido(envio.record, *agora);
        salvo = gravarInTransaction(envio, txn);
    });

    // The sound alert follows the online catalogue alone, so it is silenced even if the digital
    // menu stays on. This and the steps after it use the record as saved and run once the
    // transaction has ended.
    if (!salvo.habilitado && c_.silenciarAvisoSonoro) c_.silenciarAvisoSonoro();
    decidirPolling(salvo);
    if (c_.guardarSubdominio) c_.guardarSubdominio(salvo.subdominio);
    return salvo;
}

// Publishes the new name before withdrawing the old one, so a failed registration leaves the old
// page in place. Changing "a" to "b" with a channel on registers "b" and then removes "a";
// switching both channels off registers nothing and removes the old name; switching on with the
// same name only registers it.
void ConfiguracaoCatalogoService::publicarSubdominio(const std::optional<ConfiguracaoCatalogoDto>& anterior,
                                                     const ConfiguracaoCatalogoDto& salvo) const {
    const bool ligado = ccs::algumCanal(salvo);
    // With no earlier record this stays empty and equals neither true nor false, so a first save
    // is never taken for an unchanged one.
    const std::optional<bool> estadoAnterior = anterior ? std::optional<bool>(ccs::algumCanal(*anterior)) : std::nullopt;
    const QString subAnterior = anterior ? anterior->subdominio : QString();
    if (estadoAnterior == ligado && anterior && subAnterior == salvo.subdominio) return;
    if (!salvo.subdominio.isEmpty() && ligado) registrarSubdominio(salvo.subdominio);
    if (anterior && !subAnterior.isEmpty()) {
        // The name just registered is also the earlier one here, and going on would withdraw the
        // page again.
        if (subAnterior == salvo.subdominio && ligado) return;
        removerSubdominio(subAnterior);
    }
}

// Works out both answers from the saved record and leaves the choice between them to the polling's
// state when the posted work runs. With a channel on, the base active and this device named in the
// record, iniciar is true and parar false; with both channels off it is the other way round.
void ConfiguracaoCatalogoService::decidirPolling(const ConfiguracaoCatalogoDto& salvo) const {
    if (!c_.polling) return;
    const bool ativada = BaseCentralizadaState::ativada();
    const bool ligado = ccs::algumCanal(salvo);
    const bool deste = salvo.idDispositivoPolling == BaseCentralizadaState::idDispositivo();
    const bool deNinguem = salvo.idDispositivoPolling == kNenhumDispositivo;
    const bool iniciar = ativada && ligado && (deste || deNinguem);
    const bool parar = !ligado || !ativada || !deste;
    // The polling object is fetched and used on the application object's thread, whichever thread
    // made the save. The two decisions are captured by value because this function may have
    // returned by then; a null polling ends the work.
    OffUiThread::postToThreadOf(QCoreApplication::instance(), [obter = c_.polling, iniciar, parar] {
        Polling* polling = obter();
        if (!polling) return;
        if (!polling->running() && iniciar)
            polling->start();
        else if (polling->running() && parar)
            polling->stop();
    });
}

// The form rules come first, so a malformed name is refused without a request to the platform.
void ConfiguracaoCatalogoService::validarSubdominio(const QString& subdominio) const {
    ccs::validarFormaSubdominio(subdominio);
    if (!subdominioDisponivel(subdominio))
        throw AppException(QStringLiteral("O subdomínio \"%1\" já está em uso.").arg(subdominio));
}

bool ConfiguracaoCatalogoService::subdominioDisponivel(const QString& subdominio) const {
    // Without a platform API there is nobody to ask, and every name counts as available;
    // registering and removing are skipped in the same way.
    if (!c_.api) return true;
    const nlohmann::ordered_json resposta =
        c_.api->get(QStringLiteral("domains/available/") + Api::pathSegment(subdominio));
    // A reply that is not an object, lacks the field or holds something other than a boolean is an
    // error of its own. Reading it as "taken" or "free" would give the user a wrong answer.
    const auto disponivel = resposta.is_object() ? resposta.find("available") : resposta.end();
    if (disponivel == resposta.end() || !disponivel->is_boolean())
        throw AppException(QStringLiteral("Não foi possível verificar a disponibilidade da página."));
    return disponivel->get<bool>();
}

void ConfiguracaoCatalogoService::registrarSubdominio(const QString& subdominio) const {
    if (!c_.api) return;
    const std::optional<QString> cpfCnpj = c_.cpfCnpj ? c_.cpfCnpj() : std::nullopt;
    nlohmann::ordered_json corpo;
    corpo["Subdominio"] = subdominio.toStdString();
    corpo["BaseUrl"] = BaseCentralizadaApi::baseUrlNuvem().toStdString();
    // A missing document number is sent as JSON null, so the key is present in the body either
    // way.
    corpo["CpfCnpj"] = cpfCnpj ? nlohmann::ordered_json(cpfCnpj->toStdString()) : nlohmann::ordered_json();
    corpo["Licenca"] = "";
    const nlohmann::ordered_json resposta = c_.api->post(QStringLiteral("domains"), corpo);
    // The platform is expected to echo the sub-domain. A reply without it is treated as a failed
    // registration and stops the save before the local write.
    if (!resposta.is_object() || !resposta.contains("Subdominio"))
        throw AppException(QStringLiteral("Não foi possível configurar a sua página na Web."));
}

// A name the platform does not know counts as already removed, so repeating a withdrawal does no
// harm. Other errors reach the caller and stop the save.
void ConfiguracaoCatalogoService::removerSubdominio(const QString& subdominio) const {
    if (!c_.api) return;
    const std::optional<QString> cpfCnpj = c_.cpfCnpj ? c_.cpfCnpj() : std::nullopt;
    nlohmann::ordered_json corpo;
    corpo["CpfCnpj"] = cpfCnpj ? nlohmann::ordered_json(cpfCnpj->toStdString()) : nlohmann::ordered_json();
    try {
        c_.api->del(QStringLiteral("domains/") + Api::pathSegment(subdominio), corpo);
    } catch (const NotFoundException&) {
        // Nothing to withdraw.
    }
}

// Switches the stored catalogue off directly in the repository. None of the payment, sub-domain,
// publication or polling steps of saveOrUpdate run here, and with no stored settings nothing
// happens.
void ConfiguracaoCatalogoService::desativaCatalogoOnline() const {
    try {
        std::optional<ConfiguracaoCatalogoDto> config = repository().get();
        if (!config) return;
        config->setHabilitar(false);
        repository().update(*config, /*validacaoTolerante=*/false);
    } catch (const std::exception& e) {
        // The failure is logged and then rethrown, so the caller still has to handle it.
        Logger::saveLogFile(e, QString(), /*isMessage=*/true);
        throw;
    }
}

// True when orders outside opening hours are blocked and no live opening hour exists. Missing
// hours, an empty list and a list of deleted rows all give true; a single live row gives false.
// The current time is not looked at.
bool ConfiguracaoCatalogoService::exibirMensagemLojaFechadaCatalogoOnline(const ConfiguracaoCatalogoDto& dto) {
    if (!dto.habilitado || !dto.bloquearPedidosForaDoHorario) return false;
    if (!dto.horarios) return true;
    for (const CatalogoHorarioAtendimentoDto& h : *dto.horarios)
        if (!h.base || !h.base->dataHoraDeletado.isValid()) return false;
    return true;
}

// The product service is optional for this class, so each product operation goes through here and
// fails with a readable message when there is none.
ProdutoService& ConfiguracaoCatalogoService::produtos() const {
    if (!c_.produtos) throw AppException(QStringLiteral("Os produtos não estão disponíveis para o Catálogo Online."));
    return *c_.produtos;
}

QList<ProdutoDto> ConfiguracaoCatalogoService::getProdutosVendidoCatalogo() const { return produtos().getProdutosVendidoCatalogo(); }
QList<ProdutoDto> ConfiguracaoCatalogoService::getProdutosNaoVendidoCatalogo() const {
    return produtos().getProdutosNaoVendidoCatalogo();
}
QSet<QString> ConfiguracaoCatalogoService::getIdsProdutosNaoVendidoCatalogo() const {
    return produtos().getIdsProdutosNaoVendidoCatalogo();
}
QSet<QString> ConfiguracaoCatalogoService::getIdsProdutosNaoExibidosNoMenuDigital() const {
    return produtos().getIdsProdutosNaoExibidosNoMenuDigital();
}
int ConfiguracaoCatalogoService::countProdutosVendidoCatalogo() const { return produtos().countProdutosVendidoCatalogo(); }
int ConfiguracaoCatalogoService::countProdutosExibidosNoMenuDigital() const {
    return produtos().countProdutosExibidosNoMenuDigital();
}
QList<ProdutoDto> ConfiguracaoCatalogoService::getProdutosExibidosNoMenuDigital() const {
    return produtos().getProdutosExibidosNoMenuDigital();
}
QList<ProdutoDto> ConfiguracaoCatalogoService::getProdutosNaoExibidosNoMenuDigital() const {
    return produtos().getProdutosNaoExibidosNoMenuDigital();
}
QList<ProdutoDto> ConfiguracaoCatalogoService::getProdutosEstoqueHabilitadoNoCatalogo() const {
    return produtos().getProdutosEstoqueHabilitadoNoCatalogo();
}
QList<ProdutoDto> ConfiguracaoCatalogoService::getProdutosEstoqueHabilitadoNoMenuDigital() const {
    return produtos().getProdutosEstoqueHabilitadoNoMenuDigital();
}
QList<ProdutoDto> ConfiguracaoCatalogoService::getProdutosAvisoEscassezHabilitadoNoCatalogo() const {
    return produtos().getProdutosAvisoEscassezHabilitadoNoCatalogo();
}

// Taking a product off the catalogue also switches off its stock control and scarcity warning
// there, as both mean nothing for a product not on sale. Putting it on sends just the one flag and
// leaves the other two as they are.
void ConfiguracaoCatalogoService::salvarProdutosCatalogoOnline(const QList<ProdutoDto>& lista) {
    produtos().updateFlags(ccs::flagsDe(lista, [](const ProdutoDto& p) {
        if (p.vendidoNoCatalogo) return QList<ccs::Flag>{ccs::vendidoNoCatalogo(true)};
        return QList<ccs::Flag>{ccs::vendidoNoCatalogo(false), ccs::estoqueCatalogo(false), ccs::avisoEscassez(false)};
    }));
}

// The same pattern for the digital menu, where stock control is the only dependent flag. The
// catalogue's own flags are not touched.
void ConfiguracaoCatalogoService::salvarProdutosMenuDigital(const QList<ProdutoDto>& lista) {
    produtos().updateFlags(ccs::flagsDe(lista, [](const ProdutoDto& p) {
        if (p.exibidoNoMenuDigital) return QList<ccs::Flag>{ccs::exibidoNoMenuDigital(true)};
        return QList<ccs::Flag>{ccs::exibidoNoMenuDigital(false), ccs::estoqueMenuDigital(false)};
    }));
}

// This and the two savers below send one flag per product, with the value the product carries, so
// a list can mix products being switched on and off.
void ConfiguracaoCatalogoService::salvarProdutosEstoqueCatalogoOnline(const QList<ProdutoDto>& lista) {
    produtos().updateFlags(ccs::flagsDe(lista, [](const ProdutoDto& p) {
        return QList<ccs::Flag>{ccs::estoqueCatalogo(p.controleEstoqueProdutoCatalogoOnlineHabilitado)};
    }));
}

void ConfiguracaoCatalogoService::salvarProdutosEstoqueMenuDigital(const QList<ProdutoDto>& lista) {
    produtos().updateFlags(ccs::flagsDe(lista, [](const ProdutoDto& p) {
        return QList<ccs::Flag>{ccs::estoqueMenuDigital(p.controleEstoqueProdutoMenuDigitalHabilitado)};
    }));
}

void ConfiguracaoCatalogoService::salvarProdutosAvisoEscassezCatalogoOnline(const QList<ProdutoDto>& lista) {
    produtos().updateFlags(ccs::flagsDe(lista, [](const ProdutoDto& p) {
        return QList<ccs::Flag>{ccs::avisoEscassez(p.avisoEscassezProdutoCatalogoOnlineHabilitado)};
    }));
}

// Returns the record as sent with the base's own fields laid over it. Returning the bare answer
// would lose whatever the base does not send back.
std::optional<ConfiguracaoCatalogoDto> ConfiguracaoCatalogoService::onPostBaseCentralizada(const ConfiguracaoCatalogoDto& r) {
    return ccs::comBaseDaNuvem(r, sinc().post(r));
}

// Merges the answer like the post does. The database executor is not needed, since the call only
// talks to the base.
std::optional<ConfiguracaoCatalogoDto> ConfiguracaoCatalogoService::onPutBaseCentralizada(const ConfiguracaoCatalogoDto& r,
                                                                                          DatabaseExecutor*) {
    return ccs::comBaseDaNuvem(r, sinc().put(r));
}
