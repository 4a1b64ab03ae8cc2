#pragma once

// The bodies of BaseSincService's templates; included by base_sinc_service.h only.

template <typename T, typename C, typename R>
QList<C> BaseSincService<T, C, R>::lerContratos(const nlohmann::ordered_json& array) const {
    QList<C> contracts;
    if (!array.is_array()) return contracts;
    contracts.reserve(static_cast<qsizetype>(array.size()));
    for (const auto& element : array) contracts.append(lerContrato(element));
    return contracts;
}

template <typename T, typename C, typename R>
nlohmann::ordered_json BaseSincService<T, C, R>::paginaComCursor(const QString& dataHoraCriado, const QString& id,
                                                                 int limit) {
    Api::QueryParameters query;
    if (!dataHoraCriado.isEmpty()) query.append({QStringLiteral("dataHoraCriado"), dataHoraCriado});
    if (!id.isEmpty()) query.append({QStringLiteral("id"), id});
    return BaseCentralizadaApi::getAll(endPoint() + QStringLiteral("/carga-inicial-cursor/") + QString::number(limit) +
                                           QStringLiteral("/limit"),
                                       query);
}

template <typename T, typename C, typename R>
void BaseSincService<T, C, R>::cargaInicial(const QList<T>& records) {
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (const T& record : records) array.push_back(createContract(record).toJson());
    try {
        BaseCentralizadaApi::postAll(endPoint() + QStringLiteral("/carga-inicial"), array);
    } catch (const NoContentException&) {
    }
}

template <typename T, typename C, typename R>
void BaseSincService<T, C, R>::limparTabela() {
    try {
        BaseCentralizadaApi::del(endPoint() + QStringLiteral("/remover/todos"));
    } catch (const NoContentException&) {
    }
}

template <typename T, typename C, typename R>
void BaseSincService<T, C, R>::sincToCloud(const SincronizacaoDto& row) {
    std::optional<T> record = repository_->getById(row.idEntidade, true);
    if (!record) return;
    onSincToCloud(*record);
    if (row.operacao == SincronizacaoDto::kInsert) {
        try {
            BaseCentralizadaApi::postRepetivel(endPoint(), createContract(*record).toJson());
        } catch (const ConflictException&) {
            // The centralised base took this insert before (the device stopped between the
            // answer and the row's removal): the row is done. Later local changes travel as
            // their own update rows, and putting the record now could overwrite a newer
            // version another device wrote since.
        }
    } else if (row.operacao == SincronizacaoDto::kUpdate) {
        put(*record);
    }
}

template <typename T, typename C, typename R>
void BaseSincService<T, C, R>::sincFromCloud(const SincronizacaoContract& entry) {
    const std::optional<GravacaoDoFeed> gravacao = prepararDoFeed(entry);
    if (!gravacao) return;
    if (gravacao->gravar) {
        const FeedEmGrupo::GravacaoAvulsa avulsa;
        SQFLiteHelper().getDb()->transaction([&](Transaction& txn) { gravacao->gravar(txn); });
    }
    if (gravacao->depois) gravacao->depois();
}

template <typename T, typename C, typename R>
std::optional<ISincService::GravacaoDoFeed> BaseSincService<T, C, R>::prepararDoFeed(const SincronizacaoContract& entry) {
    if (!entry.record()) throw AppException(QStringLiteral("Erro ao buscar dado na sincronização."));
    const SincronizacaoDto& change = *entry.record();
    std::optional<T> record;
    try {
        // Asked ahead while the entry before was applied, when it was and the answer came.
        const QString path = caminho(change.idEntidade);
        std::optional<nlohmann::ordered_json> resposta = BuscaAntecipada::tomar(entry, path);
        if (!resposta) resposta = BaseCentralizadaApi::get(path);
        record = lerContrato(*resposta).record();
    } catch (const NotFoundException&) {
        // The record was removed for good after it was deleted: nothing is left to apply.
        if (change.operacao == SincronizacaoDto::kDelete) return GravacaoDoFeed{};
        throw;
    }
    if constexpr (std::is_base_of_v<ISincTriggerDto, T>) {
        if (record && ignoraAlteracoesDoDispositivo() && entry.idDispositivo() == BaseCentralizadaState::idDispositivo())
            return GravacaoDoFeed{};
    }
    if (!record) throw AppException(QStringLiteral("Erro ao buscar dado na sincronização."));
    antesDeSalvar(*record);
    if (!guardaDoFeed(*record)) return GravacaoDoFeed{};
    auto registro = std::make_shared<T>(std::move(*record));
    GravacaoDoFeed gravacao;
    gravacao.gravar = [this, registro, operacao = change.operacao](DatabaseExecutor& txn) {
        // Looked up in the transaction: a record fetched before it (a table session inside its
        // sale) or an earlier entry of the same commit may have brought this one.
        const BaseDtoFields* base = RecordBase::of(*registro);
        const bool existe = base && repository_->dataExists(base->id, &txn);
        if (operacao == SincronizacaoDto::kInsert) {
            if (existe) return;
            antesDeGravar(*registro, txn);
            gravarNovo(*registro, txn);
        } else if (operacao == SincronizacaoDto::kUpdate) {
            antesDeGravar(*registro, txn);
            if (existe)
                gravarSobre(*registro, txn);
            else
                gravarNovo(*registro, txn);
        }
    };
    gravacao.depois = [this, registro] { depoisDeSalvar(*registro); };
    return gravacao;
}

template <typename T, typename C, typename R>
void BaseSincService<T, C, R>::enviarCargaInicial(LoadingDialogController& loading) {
    const qint64 total = repository_->getNumberOfRows(true).value_or(0);
    if (total > 0) limparTabela();
    qint64 enviados = 0;
    while (enviados != total) {
        ReadOptions<T> options;
        options.deleted = true;
        options.offset = static_cast<int>(enviados);
        options.limit = dadosPorRequisicao();
        QList<T> pagina = repository_->getAll(options);
        // Rows removed while the load runs: what is left has been sent.
        if (pagina.isEmpty()) break;
        std::stable_sort(pagina.begin(), pagina.end(), [](const T& a, const T& b) {
            const BaseDtoFields* baseA = RecordBase::of(a);
            const BaseDtoFields* baseB = RecordBase::of(b);
            const QDateTime criadoA = baseA ? baseA->dataHoraCriado : QDateTime();
            const QDateTime criadoB = baseB ? baseB->dataHoraCriado : QDateTime();
            if (criadoA.isNull() || criadoB.isNull()) return criadoA.isNull() && !criadoB.isNull();
            return criadoA < criadoB;
        });
        loading.setMessage(QStringLiteral("Enviando ") + getDescricaoEntidade() + QStringLiteral("\n") +
                           QString::number(enviados) + QStringLiteral(" de ") + QString::number(total) +
                           QStringLiteral(" já enviados."));
        cargaInicial(pagina);
        enviados += pagina.size();
    }
}

template <typename T, typename C, typename R>
void BaseSincService<T, C, R>::buscarCargaInicial(LoadingDialogController& loading, const SaveOverride& saveOverride) {
    const qint64 total = getCountData();
    qint64 baixados = 0;
    // What an interrupted attempt left of this entity goes too, so it restarts whole from the
    // first page. No transaction stays open while a page is fetched: each page is written in
    // a short one of its own, so the counter's reads and writes never wait on the network.
    // The entity is whole only once the caller records it as fetched; until then its restore
    // point is what a cancel goes back to. So a page's commit need not wait for the disk: a
    // power cut can only take pages back from an entity not yet recorded, which starts over,
    // and the commit that records it writes every page before it through. Each page takes the
    // shared connection afresh, so one closed between pages gives way to a new one. The page
    // after one is asked for, read and made into its batch on a thread of its own as soon as
    // that one is read (its last row is the cursor), so all that runs while that one is written.
    if (total == 0 && mantemOsLocaisSemNenhumNaBase()) return;
    repository_->deleteAll();
    // One page as the download writes it: its records, or the batch that writes them where no
    // override stores them, how many it held, and its last row as the centralised base wrote it,
    // the cursor of the page after it.
    struct Pagina {
        QList<T> records;
        Batch batch;
        qsizetype lidos = 0;
        QString cursorCriado;
        QString cursorId;
    };
    const auto ler = [this, &saveOverride, limite = dadosPorRequisicaoBuscaInicial()](const QString& criado,
                                                                                     const QString& id) {
        const nlohmann::ordered_json resposta = paginaComCursor(criado, id, limite);
        QList<C> contratos = lerContratos(resposta);
        Pagina pagina;
        pagina.lidos = contratos.size();
        if (contratos.isEmpty()) return pagina;
        pagina.records.reserve(contratos.size());
        for (C& contract : contratos)
            if (std::optional<T> record = contract.takeRecord()) pagina.records.append(std::move(*record));
        const nlohmann::ordered_json& ultimo = resposta.back();
        const auto texto = [&](const char* key) {
            const auto value = ultimo.find(key);
            if (value == ultimo.end() || value->is_null()) return QString();
            return QString::fromStdString(value->is_string() ? value->template get<std::string>() : value->dump());
        };
        pagina.cursorCriado = texto("dataHoraCriado");
        pagina.cursorId = texto("id");
        if (!saveOverride) {
            repository_->saveInBatch(pagina.records, pagina.batch);
            pagina.records = {};
        }
        return pagina;
    };
    std::unique_ptr<PedidoAdiante<Pagina>> seguinte;
    while (baixados < total) {
        loading.setMessage(QStringLiteral("Sincronizando ") + getDescricaoEntidade() + QStringLiteral("\n") +
                           QString::number(baixados) + QStringLiteral(" de ") + QString::number(total) +
                           QStringLiteral(" baixados"));
        Pagina pagina = seguinte ? seguinte->tomar() : ler(QString(), QString());
        seguinte.reset();
        if (pagina.lidos == 0) break;
        // Not once the operator cancelled: the download stops at the next page, asking no more.
        if (baixados + pagina.lidos < total && !loading.cancelado())
            seguinte = std::make_unique<PedidoAdiante<Pagina>>(
                [ler, criado = pagina.cursorCriado, id = pagina.cursorId] { return ler(criado, id); });
        if (saveOverride) saveOverride(pagina.records, pagina.batch);
        commitSemEsperarODisco(*SQFLiteHelper().getDb(), pagina.batch);
        baixados += pagina.lidos;
    }
}
