#include "app/shared/sqflite/sqflite_helper.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QHash>
#include <algorithm>
#include <atomic>
#include <mutex>
#include <stdexcept>
#include <sqlite3.h>

#include "app/shared/exceptions/csosn_invalido_exception.h"
#include "app/shared/data_loader/cidade_data_loader.h"
#include "app/shared/exceptions/erro_db_corrompido_exception.h"
#include "app/shared/plugins/device_info_plugin_base.h"
#include "app/shared/sqflite/sqflite_funcoes.h"
#include "app/shared/sqflite/sqflite_hot_path_indexes.h"
#include "app/shared/sqflite/sqflite_utils.h"
#include "app/shared/utils/logger.h"
#include "pkg_utils/utils/working_folder.h"

namespace {

// The two mutexes are not recursive. Where both are needed openLock comes first, and the reverse
// order could leave two threads waiting for each other. The atomics are read without either mutex.
struct SqfliteSharedState {
    std::mutex stateMutex;  // guards the connections and the schemas
    std::shared_ptr<SqliteDatabase> connection;
    std::vector<std::shared_ptr<SqliteDatabase>> readConnections;
    std::optional<SqfliteSchema> registered;
    std::optional<SqfliteSchema> schemaOverride;
    std::mutex openLock;  // only the opening of the connection runs under it
    std::atomic<bool> locked{false};
    std::atomic<bool> foreignKeysSuspensas{false};
    std::atomic<bool> triggersARecriar{false};
};

// A function-local static is built once, on first use, even when threads race for it, so helper
// objects can be created and thrown away freely without losing the connection.
SqfliteSharedState& sqfliteShared() {
    static SqfliteSharedState state;
    return state;
}

// The caller must already hold stateMutex. A copy is returned, so the schema stays usable after
// the mutex is released.
SqfliteSchema sqfliteRegisteredSchema(SqfliteSharedState& state) {
    // A programming fault, never the operator's: the shell registers the schema before it
    // builds anything that reads the database.
    if (!state.registered) throw std::logic_error("No database schema registered with SQFLiteHelper");
    return *state.registered;
}

// Takes stateMutex itself, so it must not be called by code that already holds it. An override
// wins over the registered schema, and with an override set, a missing registration does not
// throw.
SqfliteSchema sqfliteCurrentSchema() {
    SqfliteSharedState& state = sqfliteShared();
    std::lock_guard guard(state.stateMutex);
    return state.schemaOverride ? *state.schemaOverride : sqfliteRegisteredSchema(state);
}

// Several tables may share one name, as venda_item and venda_item_composicao do, so a name cannot
// be mapped back to its table.
const QHash<QString, QString>& sqfliteEntityNames() {
    static const QHash<QString, QString> names = {
        {QStringLiteral("app_config"), QStringLiteral("configurações do aplicativo")},
        {QStringLiteral("base_centralizada"), QStringLiteral("configurações da sincronização")},
        {QStringLiteral("cidade"), QStringLiteral("cidade")},
        {QStringLiteral("cliente"), QStringLiteral("cliente")},
        {QStringLiteral("config_catalogo"), QStringLiteral("catálogo online")},
        {QStringLiteral("config_catalogo_horario_atendimento"),
         QStringLiteral("horário de atendimento do catálogo online")},
        {QStringLiteral("config_fiscal"), QStringLiteral("configurações fiscais")},
        {QStringLiteral("config_ifood"), QStringLiteral("configurações do iFood")},
        {QStringLiteral("config_nfe"), QStringLiteral("configurações de emissão de NFC-e")},
        {QStringLiteral("config_pix"), QStringLiteral("configurações do PIX")},
        {QStringLiteral("conta_pagar_receber"), QStringLiteral("crediário")},
        {QStringLiteral("dados_empresa"), QStringLiteral("informações da empresa")},
        {QStringLiteral("dispositivo_cliente"), QStringLiteral("dispositivo sincronizando")},
        {QStringLiteral("fechamento_caixa"), QStringLiteral("fechamento de caixa")},
        {QStringLiteral("fechamento_caixa_forma_pagamento"),
         QStringLiteral("forma de pagamento do fechamento de caixa")},
        {QStringLiteral("financeiro_config"), QStringLiteral("configurações financeiras")},
        {QStringLiteral("impressora_config"), QStringLiteral("configurações de impressão")},
        {QStringLiteral("log_autenticacao"), QStringLiteral("registros de autenticações")},
        {QStringLiteral("login"), QStringLiteral("usuários conectados")},
        {QStringLiteral("ncm_config"), QStringLiteral("configurações de NCM")},
        {QStringLiteral("nfe_web_service"), QStringLiteral("rotas de NFC-e da sefaz")},
        {QStringLiteral("nota_fiscal"), QStringLiteral("nota fiscal")},
        {QStringLiteral("nota_fiscal_inutilizacao"), QStringLiteral("inutilização de nota fiscal")},
        {QStringLiteral("operador"), QStringLiteral("usuários")},
        {QStringLiteral("order_error_ifood"), QStringLiteral("pedido do iFood com erro")},
        {QStringLiteral("permissoes_operadores"),
         QStringLiteral("configurações de permissões de usuários")},
        {QStringLiteral("prod_ajuste_estoque"), QStringLiteral("ajuste no estoque")},
        {QStringLiteral("prod_cod_barras"), QStringLiteral("código de barras do produto")},
        {QStringLiteral("prod_complemento"), QStringLiteral("complemento do produto")},
        {QStringLiteral("prod_complemento_item"), QStringLiteral("item do complemento do produto")},
        {QStringLiteral("prod_grupo"), QStringLiteral("grupo de produtos")},
        {QStringLiteral("prod_subgrupo"), QStringLiteral("subgrupo de produtos")},
        {QStringLiteral("prod_unidade"), QStringLiteral("unidade de produtos")},
        {QStringLiteral("produto"), QStringLiteral("produto")},
        {QStringLiteral("recebimento_pagamento"), QStringLiteral("recebimento de crediário")},
        {QStringLiteral("sangria"), QStringLiteral("sangria")},
        {QStringLiteral("sincronizacao"), QStringLiteral("dado a ser sincronizado com a nuvem")},
        {QStringLiteral("sincronizacao_ifood"), QStringLiteral("sincronização do iFood")},
        {QStringLiteral("suprimento"), QStringLiteral("suprimento")},
        {QStringLiteral("taxa_delivery"), QStringLiteral("taxa de entrega")},
        {QStringLiteral("venda"), QStringLiteral("venda")},
        {QStringLiteral("venda_forma_pagamento"), QStringLiteral("forma de pagamento da venda")},
        {QStringLiteral("venda_item"), QStringLiteral("item da venda")},
        {QStringLiteral("venda_item_complemento_item"),
         QStringLiteral("complemento do item da venda")},
        {QStringLiteral("prod_composicao_item"), QStringLiteral("produto composição")},
        {QStringLiteral("venda_item_composicao"), QStringLiteral("item da venda")},
        {QStringLiteral("prod_foto"), QStringLiteral("fotos")},
        {QStringLiteral("balanco_estoque"), QStringLiteral("balanço de estoque")},
        {QStringLiteral("balanco_estoque_item"), QStringLiteral("item do balanço de estoque")},
        {QStringLiteral("integracoes_pedido_error"),
         QStringLiteral("pedido de integração com erro")},
        {QStringLiteral("balanca_checkout_config"),
         QStringLiteral("configurações da balança de checkout")},
        {QStringLiteral("config_comprovantes"), QStringLiteral("configurações de comprovantes")},
        {QStringLiteral("venda_forma_pagamento_transacao"),
         QStringLiteral("transação da forma de pagamento da venda")},
        {QStringLiteral("prod_preco_plataforma"),
         QStringLiteral("preço do produto por plataforma")},
        {QStringLiteral("config_mesas_comandas"),
         QStringLiteral("configurações de mesas e comandas")},
        {QStringLiteral("mesa_config"), QStringLiteral("configurações de mesas")},
        {QStringLiteral("comanda_config"), QStringLiteral("configurações de comandas")},
        {QStringLiteral("venda_atendimento"), QStringLiteral("atendimento")},
        {QStringLiteral("taxa_servico"), QStringLiteral("taxa de serviço")},
        {QStringLiteral("venda_taxa_servico"), QStringLiteral("taxa de serviço da venda")},
        {QStringLiteral("venda_item_transferencia"),
         QStringLiteral("transferência de item da venda")},
        {QStringLiteral("instituicao_financeira"), QStringLiteral("instituição financeira")},
        {QStringLiteral("config_pagamento_integrado_pos"),
         QStringLiteral("configurações do pagamento integrado no POS")},
        {QStringLiteral("config_pagamento_integrado"),
         QStringLiteral("configurações do pagamento integrado")},
        {QStringLiteral("config_ordem_pagamento"),
         QStringLiteral("configurações do ordem de pagamento")},
        {QStringLiteral("config_ordem_pagamento_pos"),
         QStringLiteral("configurações do ordem de pagamento no POS")},
        {QStringLiteral("venda_ordem_pagamento"), QStringLiteral("ordem de pagamento da venda")},
        {QStringLiteral("config_ponto_impressao"),
         QStringLiteral("configurações de ponto de impressão")},
        {QStringLiteral("nota_fiscal_compra"), QStringLiteral("nota fiscal de compra")},
        {QStringLiteral("produto_fornecedor"), QStringLiteral("produto do fornecedor")},
        {QStringLiteral("entrada_item"), QStringLiteral("item de entrada")},
        {QStringLiteral("config_dfe"), QStringLiteral("configurações de DF-e")},
        {QStringLiteral("transacao_pendente"), QStringLiteral("transações pendentes")},
        {QStringLiteral("config_conta_digital"), QStringLiteral("configurações da conta digital")},
        {QStringLiteral("app_config_default_uf"),
         QStringLiteral("configurações padrão por estado")},
        {QStringLiteral("autorizacao_obter_xml"), QStringLiteral("autorização para obter XML")},
        {QStringLiteral("cliente_endereco"), QStringLiteral("Endereços do cliente")},
        {QStringLiteral("entregador"), QStringLiteral("Entregador")},
        {QStringLiteral("config_rovix"), QStringLiteral("configurações do Rovix")},
        {QStringLiteral("pesagem_automatica_vinculacao"),
         QStringLiteral("vinculação de dispositivos para o Vavaved Avavadived")},
        {QStringLiteral("config_pesagem_automatica"),
         QStringLiteral("configurações do Vavaved Avavadived")},
        {QStringLiteral("pesagem_automatica_produto"),
         QStringLiteral("configurações de produto para o Vavaved Avavadived")},
        {QStringLiteral("config_balanca_etiquetadora"),
         QStringLiteral("configurações da balança etiquetadora")},
        {QStringLiteral("busca_preco_vinculacao"), QStringLiteral("vinculação de dispositivos para a Busca de Preços")},
        {QStringLiteral("busca_preco_config"), QStringLiteral("configurações da Busca de Preços")},
        {QStringLiteral("config_dispositivo"), QStringLiteral("configurações do dispositivo")},
        {QStringLiteral("event_ifood"), QStringLiteral("log de pollings do iFood")},
        {QStringLiteral("geolocalizacao_endereco"), QStringLiteral("geolocalização")},
        {QStringLiteral("config_whatsapp"), QStringLiteral("configuração do WhatsApp")},
        {QStringLiteral("econf_pagamento"), QStringLiteral("pagamento do ECONF")},
        {QStringLiteral("config_autoatendimento"),
         QStringLiteral("configurações do autoatendimento")},
        {QStringLiteral("venda_item_devolvido"), QStringLiteral("item devolvido da venda")},
        {QStringLiteral("devolucao_fornecedor"), QStringLiteral("devolução ao fornecedor")},
        {QStringLiteral("devolucao_fornecedor_item"),
         QStringLiteral("item da devolução ao fornecedor")},
        {QStringLiteral("config_cupom_desconto"), QStringLiteral("configuração do cupom de desconto")},
        {QStringLiteral("venda_item_pagamento_parcela"),
         QStringLiteral("parcela de pagamento do item da venda")},
        {QStringLiteral("cupom_troca"), QStringLiteral("cupom de troca para devolução")},
        {QStringLiteral("config_dorvak"), QStringLiteral("configurações do Fenmar")},
        {QStringLiteral("sincronizacao_dorvak"), QStringLiteral("sincronização do Fenmar")},
    };
    return names;
}

// Compared after trimming and lowercasing both sides, so a trigger may vary case and outer blanks,
// but any other change of wording turns the refusal into a plain AppException.
const QString kSqfliteCsosnInvalido =
    QStringLiteral("CSOSN inválido para produtos de produção própria.");

}  // namespace

// ---------------------------------------------------------------------------------------
// The shared connection

std::shared_ptr<SqliteDatabase> SQFLiteHelper::getDb() { return getDb({}); }

// The common case costs one short lock: an open connection is returned without touching openLock.
// Otherwise callers queue on openLock, the first one opens the file and the others find its
// connection at the second check. The open steps must use the connection they are given, since
// calling getDb from inside them would wait on the openLock this thread already holds.
std::shared_ptr<SqliteDatabase> SQFLiteHelper::getDb(const std::function<void()>& aoAtualizar) {
    SqfliteSharedState& state = sqfliteShared();
    if (state.locked) throw AppException(kMensagemBancoBloqueado);
    // A connection closed under its users (a transaction SQLite would not roll back) gives way
    // to a new one.
    {
        std::lock_guard guard(state.stateMutex);
        if (state.connection && state.connection->isOpen()) return state.connection;
    }
    std::lock_guard open(state.openLock);
    {
        std::lock_guard guard(state.stateMutex);
        // Second check, now under openLock: another thread may have finished opening while this
        // one waited. Without it, each waiting caller would open the file again and replace the
        // connection already in use.
        if (state.connection && state.connection->isOpen()) return state.connection;
    }
    // A lock taken while this caller waited for the open: the file is being handed out.
    if (state.locked) throw AppException(kMensagemBancoBloqueado);
    // The step lambdas hold references to this local copy and to aoAtualizar, so the steps must
    // not outlive this call.
    const SqfliteSchema schema = sqfliteCurrentSchema();
    SqliteDatabase::OpenSteps steps;
    steps.onConfigure = [](SqliteDatabase& db) { _onConfigureBeforeOpenDatabase(db); };
    steps.onCreate = [this, &schema](SqliteDatabase& db, int) { _onCreate(db, schema); };
    steps.onUpgrade = [&schema, &aoAtualizar](SqliteDatabase& db, int oldVersion, int newVersion) {
        // Called before the migration starts, and only when there is one. The same callback is
        // handed on later for the index building of an existing file.
        if (aoAtualizar) aoAtualizar();
        _onUpgrade(db, schema, oldVersion, newVersion);
    };
    steps.onOpen = [this](SqliteDatabase& db) { _onOpen(db); };

    std::shared_ptr<SqliteDatabase> db;
    try {
        db = SqliteDatabase::open(getPath(), schemaVersion(), steps);
    } catch (const DatabaseException& e) {
        // The create step may have set the flag before the open failed. Left set, it would make
        // the next open treat an existing file as new.
        justCreated_ = false;
        if (e.isCorrupt()) throw ErroDbCorrompidoException(e);
        throw;
    }
    // A new file has nothing to bring up to date: its indexes are made over empty tables.
    const bool criado = justCreated_;
    if (justCreated_) {
        // Changing auto_vacuum takes a VACUUM, which SQLite refuses inside a transaction, so it
        // waits until the open has returned. It is also cheapest now, while the file holds little
        // data.
        changeDbAutoVacuumToIncremental(*db);
        justCreated_ = false;
    }
    _onAfterOpenDatabase(*db, criado ? std::function<void()>() : aoAtualizar);
    // Published only now, so no caller gets the connection before foreign keys are on.
    std::lock_guard guard(state.stateMutex);
    state.connection = db;
    return db;
}

// Creates the folder if needed, so asking for the path touches the disk. A failure here is only a
// warning, and the path is still returned.
QString SQFLiteHelper::getPath() const {
    const QString folder = WorkingFolder::path() + QStringLiteral("/databases");
    if (!QDir().mkpath(folder)) qWarning().noquote() << "Erro ao criar diretório: " + folder;
    return folder + QLatin1Char('/') + kNomeArquivo;
}

// Closing first matters for a copy of the file: with a write-ahead log, recent commits may still
// sit beside the main file until the last connection closes.
std::unique_ptr<QFile> SQFLiteHelper::getFileDb(bool closeFirst) {
    if (closeFirst) closeDb();
    return std::make_unique<QFile>(getPath());
}

// The pointers are swapped out under stateMutex and closed after it is released, so a slow close
// does not hold up other threads at that mutex. Callers that still hold a shared_ptr keep the
// object, but it is closed. A later getDb opens the file again unless setBancoBloqueado(true) came
// first.
void SQFLiteHelper::closeDb() {
    SqfliteSharedState& state = sqfliteShared();
    // An open in progress finishes first, so no connection is published after the close.
    std::lock_guard open(state.openLock);
    std::shared_ptr<SqliteDatabase> connection;
    std::vector<std::shared_ptr<SqliteDatabase>> readConnections;
    {
        std::lock_guard guard(state.stateMutex);
        connection.swap(state.connection);
        readConnections.swap(state.readConnections);
    }
    // The readers go first, so that the last connection's close leaves the whole log in the
    // main file.
    for (const auto& reader : readConnections) reader->close();
    if (connection) connection->close();
}

std::shared_ptr<SqliteDatabase> SQFLiteHelper::getDbLeitura() { return getDbsLeitura(1).front(); }

// Readers are opened on demand and kept. With two open, a request for three opens one more and
// returns all three, and a later request for one returns the first again. Callers therefore share
// readers, and zero or a negative number counts as one.
std::vector<std::shared_ptr<SqliteDatabase>> SQFLiteHelper::getDbsLeitura(int quantas) {
    quantas = std::max(quantas, 1);
    // Has to run before openLock is taken, because getDb may take that same mutex. It also makes
    // sure the file exists and is upgraded, which a read-only connection cannot do.
    getDb();
    SqfliteSharedState& state = sqfliteShared();
    std::lock_guard open(state.openLock);
    if (state.locked) throw AppException(kMensagemBancoBloqueado);
    std::lock_guard guard(state.stateMutex);
    while (int(state.readConnections.size()) < quantas) {
        std::shared_ptr<SqliteDatabase> leitura = SqliteDatabase::openReadOnly(getPath());
        // SQLite keeps functions per connection, so a query using fone_contem would fail on a
        // reader without this.
        SqfliteFuncoes::registrar(*leitura);
        state.readConnections.push_back(std::move(leitura));
    }
    return {state.readConnections.begin(), state.readConnections.begin() + quantas};
}

std::shared_ptr<SqliteDatabase> SQFLiteHelper::getDbSimple() const {
    return SqliteDatabase::open(getPath());
}

// Opens a database file other than the shared one and brings it to the current schema. The version
// is read first through a plain connection, so a file with no version or a newer one is refused
// before any step changes it. That is also why no create step is given. Foreign keys stay off on
// the result, since only the shared connection's opening turns them on.
std::shared_ptr<SqliteDatabase> SQFLiteHelper::abrirArquivoAvulso(const QString& path) {
    {
        const auto simples = SqliteDatabase::open(path);
        const int versao = simples->getVersion();
        simples->close();
        if (versao <= 0) throw AppException(kMensagemSemVersao);
        if (versao > kSchemaVersion) throw AppException(kMensagemVersaoMaisNova);
    }
    const SqfliteSchema schema = sqfliteCurrentSchema();
    SqliteDatabase::OpenSteps steps;
    steps.onConfigure = [](SqliteDatabase& db) { _onConfigureBeforeOpenDatabase(db); };
    steps.onUpgrade = [&schema](SqliteDatabase& db, int oldVersion, int newVersion) {
        _onUpgrade(db, schema, oldVersion, newVersion);
    };
    const auto db = SqliteDatabase::open(path, kSchemaVersion, steps);
    try {
        // A file already at kSchemaVersion runs no migration, so its triggers are rebuilt here as
        // well and match the schema whatever version it came from.
        recriarTriggers(*db, schema);
    } catch (...) {
        db->close();
        throw;
    }
    return db;
}

// Builds a file with just the tables and the hot path indexes. Triggers, the hardware stamp and
// the city rows are left out, and no version is passed to the open.
std::shared_ptr<SqliteDatabase> SQFLiteHelper::criarArquivoDeReferencia(const QString& path) {
    const auto db = SqliteDatabase::open(path);
    try {
        Batch batch;
        // The loop's reference to a member of the returned temporary keeps the whole schema alive
        // until the loop ends.
        for (const TableCreator& creator : sqfliteCurrentSchema().tableCreators) creator(batch);
        db->commit(batch);
        SqfliteHotPathIndexes::criar(*db);
    } catch (...) {
        db->close();
        throw;
    }
    return db;
}

QList<SqliteSchemaComparison::FormaHerdada> SQFLiteHelper::formasHerdadas() { return sqfliteCurrentSchema().formasHerdadas; }

// Blank scripts are skipped. With continueOnError set, one failing script does not stop those
// after it, so a caller cannot take a normal return as proof that each script ran.
void SQFLiteHelper::executeScripts(const QStringList& scripts) {
    if (scripts.isEmpty()) return;
    Batch batch;
    for (const QString& script : scripts)
        if (!script.trimmed().isEmpty()) batch.execute(script);
    getDb()->commit(batch, /*continueOnError=*/true);
}

void SQFLiteHelper::executeScript() { executeScripts({QStringLiteral("DELETE FROM ncm_config;")}); }

// Sets a flag and nothing more: getDb and the readers' getters start to throw, but connections
// already handed out go on working. To release the file, set the flag first and then call closeDb,
// which waits for an open in progress.
void SQFLiteHelper::setBancoBloqueado(bool bloqueado) { sqfliteShared().locked = bloqueado; }

bool SQFLiteHelper::isBancoBloqueado() { return sqfliteShared().locked; }

SqfliteSchema SQFLiteHelper::schemaEmVigor() { return sqfliteCurrentSchema(); }

void SQFLiteHelper::registrarSchema(SqfliteSchema schema) {
    SqfliteSharedState& state = sqfliteShared();
    std::lock_guard guard(state.stateMutex);
    state.registered = std::move(schema);
}

// Affects only what reads the schema from now on; a connection already open keeps the structure it
// has. An empty optional brings the registered schema back.
void SQFLiteHelper::setSchemaForTesting(std::optional<SqfliteSchema> schema) {
    SqfliteSharedState& state = sqfliteShared();
    std::lock_guard guard(state.stateMutex);
    state.schemaOverride = std::move(schema);
}

// ---------------------------------------------------------------------------------------
// Pragmas

void SQFLiteHelper::habilitarForeignKeys(DatabaseExecutor& db) {
    db.execute(QStringLiteral("PRAGMA foreign_keys = ON"));
}

void SQFLiteHelper::desabilitarForeignKeys(DatabaseExecutor& db) {
    db.execute(QStringLiteral("PRAGMA foreign_keys = OFF"));
}

void SQFLiteHelper::suspenderForeignKeys() {
    sqfliteShared().foreignKeysSuspensas = true;
    try {
        desabilitarForeignKeys(*SQFLiteHelper().getDb());
    } catch (...) {
        // Never left suspended by a load that did not begin.
        sqfliteShared().foreignKeysSuspensas = false;
        throw;
    }
}

void SQFLiteHelper::retomarForeignKeys() {
    sqfliteShared().foreignKeysSuspensas = false;
    habilitarForeignKeys(*SQFLiteHelper().getDb());
}

AutoVacuum SQFLiteHelper::getAutoVacuum(DatabaseExecutor& db) {
    const QList<SqlRow> rows = db.rawQuery(QStringLiteral("PRAGMA auto_vacuum;"));
    if (rows.isEmpty() || rows.first().isEmpty()) return AutoVacuum::none;
    return AutoVacuumExtension::getByValue(rows.first().first().toInt()).value_or(AutoVacuum::none);
}

void SQFLiteHelper::changeDbAutoVacuumToIncremental(DatabaseExecutor& db) {
    db.execute(QStringLiteral("PRAGMA auto_vacuum = 2;"));
    db.execute(QStringLiteral("VACUUM;"));
}

// Returns up to the given number of free pages to the file system. It has an effect only on a file
// in incremental mode, so callers check getAutoVacuum first.
void SQFLiteHelper::executarVacuumIncremental(DatabaseExecutor& db, int paginasParaLiberar) {
    db.rawQuery(QStringLiteral("PRAGMA incremental_vacuum(%1);").arg(paginasParaLiberar));
}

// ---------------------------------------------------------------------------------------
// Open steps

void SQFLiteHelper::_onConfigureBeforeOpenDatabase(SqliteDatabase& db) {
    // With a write-ahead log readers never wait behind a writer, and with a full sync a
    // commit is on the disk before it returns: a finished sale survives a killed process
    // and a power cut. The mode is kept in the file; the sync level is the connection's.
    const QList<SqlRow> mode = db.rawQuery(QStringLiteral("PRAGMA journal_mode = WAL"));
    // SQLite answers with the mode really in force and does not fail when WAL is refused. A file
    // that stays in the rollback journal answers delete, for example, which is logged, and the
    // open goes on.
    const QString modo = mode.isEmpty() || mode.first().isEmpty() ? QString() : mode.first().first().toString();
    if (modo.compare(QStringLiteral("wal"), Qt::CaseInsensitive) != 0)
        Logger::saveLogFile(QStringLiteral("O banco de dados não pôde usar o journal WAL e segue em ") + modo);
    db.execute(QStringLiteral("PRAGMA synchronous = FULL"));
    desabilitarForeignKeys(db);
    SqfliteFuncoes::registrar(db);
}

void SQFLiteHelper::_onCreate(SqliteDatabase& db, const SqfliteSchema& schema, bool fillDataBase) {
    _criarSchema(db, schema, fillDataBase);
    // Set only after the schema was committed, so a failed creation does not count as a new file.
    // getDb reads and clears it.
    justCreated_ = true;
}

// Uses the registered schema even when an override is set, unlike the shared open, and throws
// logic_error when none was registered.
void SQFLiteHelper::criarSchemaNovo(DatabaseExecutor& db, bool fillDataBase) {
    SqfliteSharedState& state = sqfliteShared();
    SqfliteSchema schema;
    {
        std::lock_guard guard(state.stateMutex);
        schema = sqfliteRegisteredSchema(state);
    }
    _criarSchema(db, schema, fillDataBase);
}

// The batch order matters: the tables come first, then the stamp and the city rows that need them,
// and the triggers last so that none fires on these first writes. Schemas without completeNewFile
// get only their tables.
void SQFLiteHelper::_criarSchema(DatabaseExecutor& db, const SqfliteSchema& schema,
                                 bool fillDataBase) {
    Batch batch;
    for (const TableCreator& creator : schema.tableCreators) creator(batch);
    if (schema.completeNewFile) {
        // Start-up compares this stamp with the machine it runs on, to tell a database
        // that was moved to another computer.
        const QString serial = DeviceInfoPluginBase::instance().serial();
        // An unknown serial is stored as the text null and not as SQL NULL. The UPDATE changes
        // rows the table creators put in app_config; it adds none.
        batch.execute(QStringLiteral("UPDATE app_config SET serial_hardware = ?;"),
                      {serial.isNull() ? QStringLiteral("null") : serial});
        if (fillDataBase) _fillDataBase(batch);
        habilitarTriggers(batch, schema);
    }
    // One commit: a failing statement leaves nothing behind.
    db.commit(batch);
}

void SQFLiteHelper::_fillDataBase(Batch& batch) {
    for (const Batch::Entry& entry : CidadeDataLoader::getScriptsInsertCidadesFromCsvFile())
        batch.execute(entry.sql, entry.arguments);
}

// Queues the whole upgrade in the context's batch: triggers dropped, the steps between the two
// versions, triggers made again. Going from version 5 to 8 runs the steps of 6, 7 and 8, but not
// 5, which the file already has, nor 9, which is beyond the target.
void SQFLiteHelper::_onUpgrade(SqliteDatabase& db, const SqfliteSchema& schema, int oldVersion, int newVersion) {
    MigrationContext context(db, oldVersion, newVersion);
    _salvarLogUpdateBancoDados(
        QStringLiteral("Iniciando atualização do banco de dados da versão %1 para a versão %2")
            .arg(oldVersion)
            .arg(newVersion));
    // No trigger fires on the ladder's own writes.
    SQFliteUtils::removerTodasTiggersInBatch(context.batch(), db);
    // The tax-rate table is refilled from the running version's file at the next start.
    if (SQFliteUtils::tableExists(db, QStringLiteral("ncm_config")))
        context.batch().deleteAll(QStringLiteral("ncm_config"));
    std::vector<MigrationStep> ladder = schema.migrationSteps;
    // The schema may list its steps in any order. A stable sort keeps steps of the same version in
    // their listed order, which matters when one builds on another.
    std::stable_sort(ladder.begin(), ladder.end(),
                     [](const MigrationStep& a, const MigrationStep& b) {
                         return a.version < b.version;
                     });
    for (const MigrationStep& step : ladder)
        if (oldVersion < step.version && step.version <= newVersion) step.run(context);
    // The application's schema brings its whole trigger set back; tests' partial
    // schemas have none.
    if (schema.completeNewFile) habilitarTriggers(context.batch(), schema);
    _salvarLogUpdateBancoDados(QStringLiteral("Commit final da atualização do banco de dados"));
    context.commitBatch();
    // Works on the connection and not on the batch, so it comes after the commit that brought the
    // other triggers back. recriarTriggers keeps the same order.
    habilitarTriggerAuditoria(db, schema);
    _salvarLogUpdateBancoDados(
        QStringLiteral("Atualização do banco de dados:\nVersão antiga: %1\nVersão nova: %2")
            .arg(oldVersion)
            .arg(newVersion));
}

void SQFLiteHelper::_onOpen(SqliteDatabase& db) {
    qInfo().noquote() << QStringLiteral("DB Version %1").arg(db.getVersion());
    qInfo().noquote() << QStringLiteral("SQLite %1").arg(SQFliteUtils::versaoSqlite(db));
}

// Runs on each opening of the shared connection, before it is published. Freeing pages is
// housekeeping, so its failure is only logged, while an error from the index building stops the
// open and reaches getDb's caller.
void SQFLiteHelper::_onAfterOpenDatabase(SqliteDatabase& db, const std::function<void()>& aoConstruirIndices) {
    try {
        if (getAutoVacuum(db) == AutoVacuum::incremental) executarVacuumIncremental(db, kPaginasLiberadasPorAbertura);
    } catch (const std::exception& e) {
        Logger::saveLogFile(QStringLiteral("Erro ao executar Vacuum Incremental:\n") +
                                QString::fromUtf8(e.what()),
                            QString());
    }
    SqfliteHotPathIndexes::criar(db, aoConstruirIndices);
    // The configure step left foreign keys off, so this is where they come on for normal use,
    // unless a suspension is in force.
    if (sqfliteShared().foreignKeysSuspensas)
        desabilitarForeignKeys(db);
    else
        habilitarForeignKeys(db);
    if (sqfliteShared().triggersARecriar) {
        try {
            recriarTriggers(db, sqfliteCurrentSchema());
            sqfliteShared().triggersARecriar = false;
        } catch (const std::exception& e) {
            // The device still opens its database; the next open tries again.
            Logger::saveLogFile(QStringLiteral("Erro ao recriar as triggers:\n") + QString::fromUtf8(e.what()), QString());
        }
    }
}

void SQFLiteHelper::recriarTriggers() {
    SqfliteSharedState& state = sqfliteShared();
    // Raised before getDb so that a fresh open does the work and lowers it. If getDb throws, for
    // instance while the database is blocked, the flag stays up and the next open rebuilds the
    // triggers.
    state.triggersARecriar = true;
    const std::shared_ptr<SqliteDatabase> db = SQFLiteHelper().getDb();
    // A connection opened just now has already done it.
    if (!state.triggersARecriar) return;
    // Reached when the connection was already open, or when the rebuild during the open failed and
    // was only logged. This time an error goes to the caller and the flag stays up.
    recriarTriggers(*db, sqfliteCurrentSchema());
    state.triggersARecriar = false;
}

// Dropping and creating share one batch, so triggers whose definition changed are replaced and
// those no longer in the schema disappear.
void SQFLiteHelper::recriarTriggers(SqliteDatabase& db, const SqfliteSchema& schema) {
    Batch batch;
    SQFliteUtils::removerTodasTiggersInBatch(batch, db);
    habilitarTriggers(batch, schema);
    db.commit(batch);
    habilitarTriggerAuditoria(db, schema);
}

void SQFLiteHelper::_salvarLogUpdateBancoDados(const QString& text) {
    // Logging never fails the upgrade.
    try {
        Logger::saveUpdateBancoDados(text);
    } catch (...) {
    }
}

// ---------------------------------------------------------------------------------------
// Error translation

void SQFLiteHelper::throwable(const DatabaseException& exception, const QString& tableName,
                              const QString& id, Operacao operacao) {
    // Each path below ends in a throw, so control does not return to the caller. A unique clash is
    // handled first with its column named, then a trigger's refusal with its own text, and other
    // failures get the exception's general sentence. The log is written before each throw.
    const QString code = QString::number(exception.resultCode());
    const QString heading = QStringLiteral("Falha ao ") + OperacaoExtension::verbo(operacao) +
                            QStringLiteral(" um registro de ") +
                            nomeEntidadeDoNomeTabela(tableName) +
                            (id.isNull() ? QStringLiteral(".")
                                         : QStringLiteral(" com o identificador ") + id +
                                               QStringLiteral("."));
    // The statement, not its arguments, goes to the log: arguments may hold secrets.
    const QString detail = exception.statement();

    // The number is 8 * 256 + 19, the unique case of the constraint family. A primary key clash
    // has its own code, 1555, and takes the general path below.
    if (exception.resultCode() == 2067) {  // SQLITE_CONSTRAINT_UNIQUE
        const QString message = QStringLiteral("Já existe um dado cadastrado") +
                                chaveUnica(exception.fullText(), tableName) +
                                QStringLiteral(".");
        Logger::saveLogFile(heading + QStringLiteral(" \n") + message, detail);
        throw AppException(message);
    }

    // Order matters, since longer forms must go before the shorter ones they contain. From "Caixa
    // fechado, constraint failed (code 1811)" the second entry removes the whole tail; if "(code
    // 1811)" went first, ", constraint failed " would stay in the message.
    QStringList decorations = {
        QStringLiteral("SqliteException(") + code + QStringLiteral("): "),
        QStringLiteral(", constraint failed (code ") + code + QStringLiteral(")"),
        QStringLiteral("(code ") + code + QStringLiteral(" SQLITE_CONSTRAINT_TRIGGER)"),
        QStringLiteral("(code ") + code + QStringLiteral(" SQLITE_CONSTRAINT_TRIGGER[") + code +
            QStringLiteral("])"),
        QStringLiteral("Error Domain=FMDatabase Code=") + code,
        QStringLiteral("(code ") + code + QStringLiteral(")"),
        QStringLiteral("while executing statement, "),
        QStringLiteral(", parameters:"),
    };
    if (!exception.statement().isEmpty())
        decorations << QStringLiteral("\n  Causing statement: ") + exception.statement();
    if (!exception.arguments().isEmpty()) {
        QStringList args;
        // The arguments are rendered and joined as in the driver's text, so that the whole list is
        // found and removed as one piece.
        for (const QVariant& v : exception.arguments()) args << DatabaseException::argumentText(v);
        decorations << args.join(QStringLiteral(", "));
    }
    QString message = exception.message();
    if (message.isNull()) message = QStringLiteral("null");
    // as_const keeps the loop from detaching the shared list. The entries are removed in the order
    // listed, and blanks around them stay.
    for (const QString& decoration : std::as_const(decorations))
        if (!decoration.isEmpty()) message.remove(decoration);

    Logger::saveLogFile(heading + QStringLiteral(" \n") + message, detail);
    // Only a trigger's refusal speaks the operator's language; SQLite's own words stay in the log.
    if (exception.resultCode() != SQLITE_CONSTRAINT_TRIGGER) throw AppException(exception.text());
    if (message.trimmed().toLower() == kSqfliteCsosnInvalido.trimmed().toLower())
        throw CSOSNInvalidoException();
    throw AppException(message);
}

// Takes the column out of SQLite's unique message. For "UNIQUE constraint failed: produto.codigo"
// and table produto, the text after "produto." is codigo, giving ", chave (codigo)". With a key
// over several columns the cut at the first blank keeps the first one. An empty result means the
// table was not named, and the sentence then goes without a key.
QString SQFLiteHelper::chaveUnica(const QString& text, const QString& tableName) {
    const QString marker = tableName + QLatin1Char('.');
    const qsizetype at = text.indexOf(marker);
    if (at < 0) return QString();
    QString piece = text.mid(at + marker.size());
    const qsizetype blank = piece.indexOf(QLatin1Char(' '));
    if (blank >= 0) piece.truncate(blank);
    piece.remove(QLatin1Char(','));
    piece.remove(QLatin1Char('"'));
    return QStringLiteral(", chave (") + piece + QStringLiteral(")");
}

// A table missing from the map is shown by its own name, so a new table still gives a readable log
// line before it gets an entry.
QString SQFLiteHelper::nomeEntidadeDoNomeTabela(const QString& tableName) {
    return sqfliteEntityNames().value(tableName, tableName);
}
