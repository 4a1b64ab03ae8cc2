#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <algorithm>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <type_traits>

#include "app/modules/administrativo/sincronizacao/contracts/sincronizacao_contract.h"
#include "app/modules/administrativo/sincronizacao/dtos/sincronizacao_dto.h"
#include "app/modules/administrativo/sincronizacao/services/busca_antecipada.h"
#include "app/modules/administrativo/sincronizacao/services/feed_em_grupo.h"
#include "app/modules/administrativo/sincronizacao/services/i_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/services/pedido_adiante.h"
#include "app/shared/api/api_exception.h"
#include "app/shared/api/base_centralizada_api.h"
#include "app/shared/classes/json_patch_document.h"
#include "app/shared/components/dialogs/loading_dialog_controller.h"
#include "app/shared/dtos/base_centralizada_state.h"
#include "app/shared/repositories/base_repository_local.h"
#include "app/shared/repositories/record_base.h"
#include "app/shared/sqflite/batch.h"
#include "app/shared/sqflite/commit_sem_esperar_disco.h"
#include "app/shared/sqflite/sqflite_helper.h"
#include "pkg_utils/exceptions/app_exception.h"

// The sync service of one entity: record T, its contract C (an ISincContract<T> built from a
// record and a device id) and its local repository R (a table repository of T). A subclass
// names the end point, builds the contract and describes the entity; the REST exchange, the
// outbox upload, the feed application and both initial loads are done here once.
template <typename T, typename C, typename R>
class BaseSincService : public ISincService {
    static_assert(std::is_base_of_v<ISincContract<T>, C>, "the contract is the record's");

public:
    using Record = T;
    using Contract = C;
    using Repository = R;
    // Stores one page of an initial download in the batch in place of the repository.
    using SaveOverride = std::function<void(QList<T>& records, Batch& batch)>;

    explicit BaseSincService(std::shared_ptr<R> repository) : repository_(std::move(repository)) {}

    // A new contract holding `data` (none: the empty contract a cloud answer is read into),
    // carrying this device's id as it stands at this moment (the zero id until the device is
    // registered).
    virtual C createContract(std::optional<T> data) const {
        if constexpr (std::is_constructible_v<C, std::optional<T>, QString>) {
            return C(std::move(data), BaseCentralizadaState::idDispositivo());
        } else {
            if (!data) return C();
            return C(std::move(*data), BaseCentralizadaState::idDispositivo());
        }
    }

    QString getNomeEntidade() const override { return repository_->getTableName(); }

    // --- The entity's REST exchange; each answers the record as the centralised base holds it.
    // Not virtual: an entity's published interface may offer the same calls answering the
    // record itself (record_sinc_service.h).

    C post(const T& record) {
        return lerContrato(BaseCentralizadaApi::post(endPoint(), createContract(record).toJson()));
    }
    C put(const T& record) {
        return lerContrato(BaseCentralizadaApi::put(endPoint(), createContract(record).toJson()));
    }
    C getById(const QString& id) { return lerContrato(BaseCentralizadaApi::get(caminho(id))); }
    QList<C> getAll() { return lerContratos(BaseCentralizadaApi::getAll(endPoint())); }
    QList<C> updatePatch(const JsonPatchDocument& document) {
        return lerContratos(BaseCentralizadaApi::patch(endPoint(), document.toJson()));
    }
    // The records of the contracts updatePatch answers.
    QList<T> registrosDoPatch(const JsonPatchDocument& document) {
        QList<T> records;
        for (const C& contract : updatePatch(document))
            if (contract.record()) records.append(*contract.record());
        return records;
    }
    QList<C> getWithOffsetAndLimit(int offset, int limit) {
        return lerContratos(BaseCentralizadaApi::getAll(caminho(QString::number(offset)) + QStringLiteral("/offset/") +
                                                        QString::number(limit) + QStringLiteral("/limit")));
    }
    qint64 getCountData() { return contagem(QStringLiteral("count")); }
    // The integer "value" that GET of the end point's `segmento` answers.
    qint64 contagem(const QString& segmento) {
        const nlohmann::ordered_json answer = BaseCentralizadaApi::get(caminho(segmento));
        const auto value = answer.find("value");
        if (value == answer.end() || !value->is_number_integer())
            throw AppException(QStringLiteral("Resposta inválida da base centralizada ao contar ") +
                               getDescricaoEntidade() + QStringLiteral("."));
        return value->template get<qint64>();
    }
    // The page that follows the record of that creation time and id (the first page without).
    // The time is the text the centralised base wrote (microseconds, offset): one re-formatted
    // to milliseconds would sort before its own record and bring it back a second time.
    QList<C> getCargaInicialComCursor(const QString& dataHoraCriado, const QString& id, int limit) {
        return lerContratos(paginaComCursor(dataHoraCriado, id, limit));
    }
    // Adds the records to the entity's rows on the centralised base; an empty answer is success.
    void cargaInicial(const QList<T>& records);
    void limparTabela() override;

    // --- The sync.

    void sincToCloud(const SincronizacaoDto& row) override;
    void sincFromCloud(const SincronizacaoContract& entry) override;
    std::optional<GravacaoDoFeed> prepararDoFeed(const SincronizacaoContract& entry) override;
    QString caminhoDoFeed(const SincronizacaoContract& entry) const override {
        return entry.record() ? caminho(entry.record()->idEntidade) : QString();
    }
    void enviarCargaInicial(LoadingDialogController& loading) override;
    void buscarCargaInicial(LoadingDialogController& loading) override { buscarCargaInicial(loading, {}); }
    void buscarCargaInicial(LoadingDialogController& loading, const SaveOverride& saveOverride);

protected:
    // Hooks around a change from the feed: before may adjust the record or refuse the change by
    // throwing, and runs before the transaction the change is written in; after runs once that
    // transaction committed, also when nothing was written (an insert of a record already here,
    // a delete).
    virtual void antesDeSalvar(T& /*record*/) {}
    virtual void depoisDeSalvar(const T& /*record*/) {}
    // Runs inside that transaction, just before the change is written: what the record keeps of
    // this device's own row is read here, so a local write made while the change was fetched (a
    // fiscal document linked, a document number taken) is not undone by it.
    virtual void antesDeGravar(T& /*record*/, DatabaseExecutor& /*txn*/) {}
    // Writes a change from the feed inside `txn`, as a new row or over the stored one, as the
    // entity's own save writes it.
    virtual void gravarNovo(T& record, DatabaseExecutor& txn) { repository_->saveInTransaction(record, txn, true); }
    virtual void gravarSobre(T& record, DatabaseExecutor& txn) { repository_->updateInTransaction(record, txn, true); }
    // Whether a record from the feed is stored here at all: one that arrives with another record
    // later (a moved line inside its sale's line) is not, and the feed moves on.
    virtual bool guardaDoFeed(const T& /*record*/) const { return true; }
    // Completes a record read from the local table before it is sent.
    virtual void onSincToCloud(T& /*record*/) {}
    // Whether an initial download that finds the company's base holding none of the entity
    // leaves this device's own rows in place (a settings row the download keeps) instead of
    // emptying the table.
    virtual bool mantemOsLocaisSemNenhumNaBase() const { return false; }
    // A change that this device made and the feed hands back is not applied again: the local
    // row is already newer or equal. The sale's service applies its own sales too, since the
    // centralised base completes them.
    virtual bool ignoraAlteracoesDoDispositivo() const { return std::is_base_of_v<ISincTriggerDto, T>; }

    R& repository() const { return *repository_; }

    QString caminho(const QString& segmento) const {
        return endPoint() + QStringLiteral("/") + Api::pathSegment(segmento);
    }
    // PUT of the end point's operation `operacao` on the record `id`, without a body; the
    // answer says no more than that the centralised base took it.
    void putOperacao(const QString& operacao, const QString& id) {
        try {
            BaseCentralizadaApi::put(caminho(operacao) + QStringLiteral("/") + Api::pathSegment(id), nlohmann::ordered_json());
        } catch (const NoContentException&) {
        }
    }
    C lerContrato(const nlohmann::ordered_json& json) const {
        C contract = createContract(std::nullopt);
        contract.fromJson(json);
        return contract;
    }
    QList<C> lerContratos(const nlohmann::ordered_json& array) const;
    nlohmann::ordered_json paginaComCursor(const QString& dataHoraCriado, const QString& id, int limit);

private:
    std::shared_ptr<R> repository_;
};

#include "app/modules/administrativo/sincronizacao/services/base_sinc_service_impl.h"
