/*
 * Keeps the installation's settings in the single row of app_config and converts between its
 * columns and AppConfigDto. create() makes the table and its row, fromMap() reads a row and
 * toMap() produces all its columns, while two small savers update one setting directly without a
 * record. A settings column therefore appears in create(), fromMap() and toMap(), and these have
 * to change together. Reading throws a FormatException for a missing required value, an unknown
 * main page or a bad payment list, so such a row yields no record at all.
 */
#include "app/modules/app_config/repositories/app_config_repository_local.h"

#include <QStringList>
#include <nlohmann/json.hpp>

#include "app/shared/classes/novidades_da_versao.h"
#include "app/shared/dtos/uuid.h"
#include "pkg_utils/utils/date_time_utils.h"

namespace {

// Only a stored 1 is true; NULL, 0 and other numbers read as false.
bool appConfigFlag(const SqlRow& row, const char* column) {
    const QVariant value = row.value(QLatin1String(column));
    return !value.isNull() && value.toLongLong() == 1;
}

// A null string becomes SQL NULL, while an empty one is stored as text, so "never set" and "set to
// nothing" stay apart.
QVariant appConfigText(const QString& text) { return text.isNull() ? QVariant() : QVariant(text); }

// For columns the application cannot do without: toString() alone would turn NULL into an empty
// text and hide the gap. The message names the column.
QString appConfigRequiredText(const SqlRow& row, const char* column) {
    const QVariant value = row.value(QLatin1String(column));
    if (value.isNull())
        throw FormatException(QStringLiteral("Coluna obrigatória sem valor: ") + QLatin1String(column));
    return value.toString();
}

// Same rule for numbers, where NULL would otherwise read as a plausible 0.
int appConfigRequiredInt(const SqlRow& row, const char* column) {
    const QVariant value = row.value(QLatin1String(column));
    if (value.isNull())
        throw FormatException(QStringLiteral("Coluna obrigatória sem valor: ") + QLatin1String(column));
    return value.toInt();
}

// Version named by the bundled release notes. find() gives end() even when the notes are not a
// JSON object, and the type check avoids the exception get() would throw on a value that is not
// text.
QString appConfigVersaoNotas() {
    const nlohmann::ordered_json notas = NovidadesDaVersao::novidades();
    const auto it = notas.find("versao");
    if (it == notas.end() || !it->is_string()) return QString("");
    return QString::fromStdString(it->get<std::string>());
}

// The columns that together form a customisation. fromMap() uses the stored look only when none of
// them is NULL, so a new customisation column belongs in this list too.
const char* const kAppConfigCustomizacao[] = {"app_name",           "primary_color",
                                              "secondary_color",    "font_color",
                                              "font_in_primary_color", "font_in_secondary_color"};

// Looks the number up in a list instead of casting it, so an unknown number gives nullopt and not
// an enumerator that does not exist. A payment form added to the enumeration must be added here as
// well, or rows that use it cannot be read correctly.
std::optional<EnumFormaPagamento> appConfigFormaPorValor(int value) {
    static const EnumFormaPagamento all[] = {
        EnumFormaPagamento::dinheiro,    EnumFormaPagamento::cartaoCredito, EnumFormaPagamento::cartaoDebito,
        EnumFormaPagamento::valeAlimentacao, EnumFormaPagamento::valeRefeicao, EnumFormaPagamento::crediario,
        EnumFormaPagamento::pix,         EnumFormaPagamento::outros,        EnumFormaPagamento::venda,
        EnumFormaPagamento::recebimento, EnumFormaPagamento::devolucao};
    for (EnumFormaPagamento forma : all)
        if (static_cast<int>(forma) == value) return forma;
    return std::nullopt;
}

}  // namespace

// Writes the forms as a JSON array of their numbers, in the order given: values 0 and 3 become
// "[0,3]" and an empty list "[]". fromMap() parses this text back, and create() uses it for the
// column default.
QString AppConfigRepositoryLocal::formasPagamentoJson(const QList<EnumFormaPagamento>& formas) {
    QStringList values;
    for (EnumFormaPagamento forma : formas) values << QString::number(static_cast<int>(forma));
    return QLatin1Char('[') + values.join(QLatin1Char(',')) + QLatin1Char(']');
}

// Puts the table before its row in the batch, because the INSERT needs the table to exist. The
// savers below only run UPDATE, so without this row they would change nothing.
void AppConfigRepositoryLocal::create(Batch& batch) const {
    // The payment list is pasted in through %1 because a column default cannot be a bound
    // parameter. The text consists of digits, commas, a possible minus sign and brackets, so it
    // cannot end the quoted literal early.
    batch.execute(QStringLiteral(
        "CREATE TABLE app_config (\n"
        "  id_app_config TEXT PRIMARY KEY NOT NULL,\n"
        "  data_hora_criado TEXT,\n"
        "  data_hora_deletado TEXT,\n"
        "  data_hora_ultima_alteracao TEXT,\n"
        "  hide_config_nota_fiscal INTEGER,\n"
        "  fonte_ncm TEXT,\n"
        "  email_verificado INTEGER,\n"
        "  codigo_email_verificado TEXT,\n"
        "  tutorial_cadastro_automatico_produto INTEGER,\n"
        "  tutorial_importar_cliente INTEGER,\n"
        "  numero_consultas_cadastro_automatico_produto_encontradas INTEGER,\n"
        "  numero_consultas_cadastro_automatico_produto_nao_encontradas INTEGER,\n"
        "  token_api TEXT,\n"
        "  conta_ativada INTEGER,\n"
        "  qtd_reenvio_email_ativacao INTEGER,\n"
        "  data_hora_ultimo_reenvio_email_ativacao TEXT,\n"
        "  ultimo_historico_versoes_exibido TEXT,\n"
        "  versao_minima TEXT,\n"
        "  id_operador TEXT,\n"
        "  senha_operador_logado TEXT,\n"
        "  qtd_reenvio_email_recuperar_senha INTEGER NOT NULL DEFAULT 0,\n"
        "  data_hora_ultimo_reenvio_email_recuperar_senha TEXT,\n"
        "  app_name TEXT,\n"
        "  primary_color INTEGER,\n"
        "  secondary_color INTEGER,\n"
        "  font_color INTEGER,\n"
        "  font_in_primary_color INTEGER,\n"
        "  font_in_secondary_color INTEGER,\n"
        "  serial_aplicativo TEXT,\n"
        "  serial_hardware TEXT,\n"
        "  migracao_serial_realizada INTEGER NOT NULL DEFAULT 0,\n"
        "  apenas_produtos_com_estoque INTEGER NOT NULL DEFAULT 0,\n"
        "  exibir_estoque INTEGER NOT NULL DEFAULT 0,\n"
        "  solicitar_cpf INTEGER NOT NULL DEFAULT 1,\n"
        "  definir_limite_cpf INTEGER,\n"
        "  valor_limite_cpf REAL,\n"
        "  exibir_produtos_pdv_em_grid INTEGER NOT NULL DEFAULT 1,\n"
        "  data_hora_ultimo_reenvio_email_restaurar_backup TEXT,\n"
        "  qtd_reenvio_email_restaurar_backup INTEGER NOT NULL DEFAULT 0,\n"
        "  hide_sincronizacao_desabilitada INTEGER NOT NULL DEFAULT 0,\n"
        "  hide_valores_dashboard INTEGER NOT NULL DEFAULT 0,\n"
        "  pagina_principal_pdv INTEGER NOT NULL DEFAULT 0,\n"
        "  formas_pagamento_pdv_habilitadas TEXT NOT NULL DEFAULT '%1',\n"
        "  forma_pagamento_padrao INTEGER DEFAULT 0\n"
        ");")
                      .arg(formasPagamentoJson(AppConfigDto::formasPagamentoPadrao())));
    // Read once, so both version columns of the new row start out equal.
    const QString versao = appConfigVersaoNotas();
    // Columns left out take their default or stay NULL. The look columns stay NULL, which
    // fromMap() reads as the standard customisation, and the NULL CPF limits mean that the state's
    // defaults apply. serial_hardware is left out too and has no default, so it must be filled in
    // before fromMap() can read this row.
    batch.insert(getTableName(),
                 {
                     {QStringLiteral("id_app_config"), Uuid::v1()},
                     {QStringLiteral("data_hora_criado"), BaseDtoTime::toIso(BaseDtoTime::now())},
                     {QStringLiteral("hide_config_nota_fiscal"), 0},
                     {QStringLiteral("email_verificado"), 0},
                     {QStringLiteral("tutorial_cadastro_automatico_produto"), 0},
                     {QStringLiteral("tutorial_importar_cliente"), 0},
                     {QStringLiteral("numero_consultas_cadastro_automatico_produto_encontradas"), 0},
                     {QStringLiteral("numero_consultas_cadastro_automatico_produto_nao_encontradas"), 0},
                     {QStringLiteral("conta_ativada"), 0},
                     {QStringLiteral("qtd_reenvio_email_ativacao"), 0},
                     {QStringLiteral("apenas_produtos_com_estoque"), 0},
                     {QStringLiteral("exibir_estoque"), 0},
                     {QStringLiteral("solicitar_cpf"), 1},
                     {QStringLiteral("definir_limite_cpf"), QVariant()},
                     {QStringLiteral("valor_limite_cpf"), QVariant()},
                     {QStringLiteral("exibir_produtos_pdv_em_grid"), 1},
                     {QStringLiteral("ultimo_historico_versoes_exibido"), versao},
                     {QStringLiteral("versao_minima"), versao},
                     {QStringLiteral("serial_aplicativo"), Uuid::v1()},
                 });
}

// Optional columns fall back to an empty or default value; the ones the application depends on
// throw instead. The record is returned only after every check has passed, so a caller never
// receives a partly read one.
AppConfigDto AppConfigRepositoryLocal::fromMap(const SqlRow& row) const {
    AppConfigDto dto;
    dto.base = baseFromMap(row);
    dto.hideConfigNotaFiscal = appConfigFlag(row, "hide_config_nota_fiscal");
    dto.fonteNcm = row.value(QStringLiteral("fonte_ncm")).toString();
    dto.emailVerificado = appConfigFlag(row, "email_verificado");
    dto.codigoEmailVerificado = row.value(QStringLiteral("codigo_email_verificado")).toString();
    dto.tutorialCadastroAutomaticoProduto = appConfigFlag(row, "tutorial_cadastro_automatico_produto");
    dto.tutorialImportarCliente = appConfigFlag(row, "tutorial_importar_cliente");
    // The two counters must be present, unlike the resend count below, where NULL simply reads as
    // 0.
    dto.numeroConsultasCadastroAutomaticoProduto = {
        appConfigRequiredInt(row, "numero_consultas_cadastro_automatico_produto_encontradas"),
        appConfigRequiredInt(row, "numero_consultas_cadastro_automatico_produto_nao_encontradas")};
    dto.tokenApi = row.value(QStringLiteral("token_api")).toString();
    dto.contaAtivada = appConfigFlag(row, "conta_ativada");
    dto.qtdReenvioEmailAtivacao = row.value(QStringLiteral("qtd_reenvio_email_ativacao")).toInt();
    const QString reenvioAtivacao = row.value(QStringLiteral("data_hora_ultimo_reenvio_email_ativacao")).toString();
    // A blank text is kept away from the parser and leaves the date invalid, which the throttling
    // in AppConfigDto treats as no time elapsed.
    if (!reenvioAtivacao.trimmed().isEmpty())
        dto.dataHoraUltimoReenvioEmailAtivacao = DateTimeUtils::parseIfNotNull(reenvioAtivacao);
    dto.ultimoHistoricoVersoesExibido = row.value(QStringLiteral("ultimo_historico_versoes_exibido")).toString();
    dto.versaoMinima = row.value(QStringLiteral("versao_minima")).toString();
    dto.idOperador = row.value(QStringLiteral("id_operador")).toString();
    // The remembered password stays in its stored form: this device never decrypts one.
    const QString senha = row.value(QStringLiteral("senha_operador_logado")).toString();
    // Blank text is dropped here, and toMap() writes an empty password as NULL, so a blank value
    // disappears with the next full save.
    if (!senha.trimmed().isEmpty()) dto.senhaOperadorLogado = senha;
    dto.qtdReenvioEmailRecuperarSenha = row.value(QStringLiteral("qtd_reenvio_email_recuperar_senha")).toInt();
    dto.dataHoraUltimoReenvioEmailRecuperarSenha = DateTimeUtils::parseIfNotNull(
        row.value(QStringLiteral("data_hora_ultimo_reenvio_email_recuperar_senha")).toString());

    // The look is taken whole or not at all. If app_name and four colours are stored but
    // font_color is NULL, the standard name and colours are used, which avoids mixing two palettes
    // into an unreadable pair.
    bool customizada = true;
    for (const char* column : kAppConfigCustomizacao)
        if (row.value(QLatin1String(column)).isNull()) customizada = false;
    if (customizada) {
        // The values are matched by position to the fields of CustomizacaoApp. Five of them are
        // colours, so swapping two lines would still compile and show the wrong colours.
        dto.customizacaoApp = {row.value(QStringLiteral("app_name")).toString(),
                               CustomizacaoApp::fromArgb(row.value(QStringLiteral("primary_color")).toLongLong()),
                               CustomizacaoApp::fromArgb(row.value(QStringLiteral("secondary_color")).toLongLong()),
                               CustomizacaoApp::fromArgb(row.value(QStringLiteral("font_color")).toLongLong()),
                               CustomizacaoApp::fromArgb(row.value(QStringLiteral("font_in_primary_color")).toLongLong()),
                               CustomizacaoApp::fromArgb(row.value(QStringLiteral("font_in_secondary_color")).toLongLong())};
    } else {
        dto.customizacaoApp = CustomizacaoApp::padrao();
    }

    // Both serials are required: a NULL in either one makes the whole row unreadable, with an
    // error that names the column.
    dto.serialAplicativo = appConfigRequiredText(row, "serial_aplicativo");
    dto.serialHardware = appConfigRequiredText(row, "serial_hardware");
    dto.migracaoSerialRealizada = appConfigFlag(row, "migracao_serial_realizada");
    dto.apenasProdutosComEstoque = appConfigFlag(row, "apenas_produtos_com_estoque");
    dto.exibirEstoque = appConfigFlag(row, "exibir_estoque");
    dto.solicitarCpf = appConfigFlag(row, "solicitar_cpf");
    const QVariant definirLimite = row.value(QStringLiteral("definir_limite_cpf"));
    // NULL leaves the optional empty, which sends definirLimiteValorOrDefault() to the state's
    // default, while 0 is a definite "no" for this device. appConfigFlag() would merge the two.
    if (!definirLimite.isNull()) dto.definirLimiteCpf = definirLimite.toLongLong() == 1;
    const QVariant valorLimite = row.value(QStringLiteral("valor_limite_cpf"));
    // The same distinction for the amount: a stored 0 is a limit of zero, NULL is no limit of its
    // own.
    if (!valorLimite.isNull()) dto.valorLimiteCpf = valorLimite.toDouble();
    dto.exibirProdutosPdvEmGrid = appConfigFlag(row, "exibir_produtos_pdv_em_grid");
    dto.dataHoraUltimoReenvioEmailRestaurarBackup = DateTimeUtils::parseIfNotNull(
        row.value(QStringLiteral("data_hora_ultimo_reenvio_email_restaurar_backup")).toString());
    dto.qtdReenvioEmailRestaurarBackup = row.value(QStringLiteral("qtd_reenvio_email_restaurar_backup")).toInt();
    dto.hideSincronizacaoDesabilitada = appConfigFlag(row, "hide_sincronizacao_desabilitada");
    dto.hideValoresDashboard = appConfigFlag(row, "hide_valores_dashboard");

    const int pagina = row.value(QStringLiteral("pagina_principal_pdv")).toInt();
    // An unknown number gives no page and is rejected below, so a wrong value is reported and not
    // replaced by some other page.
    const auto paginaPrincipal = PaginasPdvEnumExtension::getByValue(pagina);
    if (!paginaPrincipal)
        throw FormatException(QStringLiteral("Página principal do PDV inválida: ") + QString::number(pagina));
    dto.paginaPrincipalPdv = *paginaPrincipal;

    const std::string formasText =
        row.value(QStringLiteral("formas_pagamento_pdv_habilitadas")).toString().toStdString();
    // With exceptions switched off, malformed text gives a discarded value that is not an array.
    // One check therefore covers broken JSON, a NULL column, which arrives as empty text, and
    // valid JSON of another kind such as "3".
    const nlohmann::ordered_json formas = nlohmann::ordered_json::parse(formasText, nullptr, false);
    if (!formas.is_array())
        throw FormatException(QStringLiteral("Lista de formas de pagamento inválida: ") +
                              QString::fromStdString(formasText));
    for (const auto& element : formas) {
        // Only whole numbers are looked up. A quoted "3" or 2.5 counts as no form and fails the
        // read, just as an unknown number does; no element is skipped silently. Order and
        // duplicates are kept as stored.
        const auto forma = element.is_number_integer()
                               ? appConfigFormaPorValor(element.get<int>())
                               : std::nullopt;
        if (!forma)
            throw FormatException(QStringLiteral("Forma de pagamento inválida: ") +
                                  QString::fromStdString(element.dump()));
        dto.formasPagamentoPdvHabilitadas << *forma;
    }
    const QVariant padrao = row.value(QStringLiteral("forma_pagamento_padrao"));
    // Assigned even for NULL, because the record starts out with dinheiro and a stored "no
    // default" would otherwise turn into cash. Unlike in the list above, an unknown number does
    // not throw here but also gives no default.
    dto.formaPagamentoPadrao =
        padrao.isNull() ? std::nullopt : appConfigFormaPorValor(padrao.toInt());
    return dto;
}

// The counterpart of fromMap(). It carries all settings columns, token_api included, so a record
// read before saveTokenApi() ran still holds the earlier token and would put it back if saved
// whole.
ColumnMap AppConfigRepositoryLocal::toMap(const AppConfigDto& dto) const {
    ColumnMap map = baseToMap(dto.base);
    // Fills in a creation time only when the record has none; an existing one is kept.
    if (map.value(QStringLiteral("data_hora_criado")).isNull())
        map.insert(QStringLiteral("data_hora_criado"), BaseDtoTime::toIso(BaseDtoTime::now()));
    const auto flag = [](bool value) { return value ? 1 : 0; };
    map.insert(QStringLiteral("hide_config_nota_fiscal"), flag(dto.hideConfigNotaFiscal));
    map.insert(QStringLiteral("fonte_ncm"), appConfigText(dto.fonteNcm));
    map.insert(QStringLiteral("email_verificado"), flag(dto.emailVerificado));
    map.insert(QStringLiteral("codigo_email_verificado"), appConfigText(dto.codigoEmailVerificado));
    map.insert(QStringLiteral("tutorial_cadastro_automatico_produto"), flag(dto.tutorialCadastroAutomaticoProduto));
    map.insert(QStringLiteral("tutorial_importar_cliente"), flag(dto.tutorialImportarCliente));
    map.insert(QStringLiteral("numero_consultas_cadastro_automatico_produto_encontradas"),
               dto.numeroConsultasCadastroAutomaticoProduto.encontradas);
    map.insert(QStringLiteral("numero_consultas_cadastro_automatico_produto_nao_encontradas"),
               dto.numeroConsultasCadastroAutomaticoProduto.naoEncontradas);
    map.insert(QStringLiteral("token_api"), appConfigText(dto.tokenApi));
    map.insert(QStringLiteral("conta_ativada"), flag(dto.contaAtivada));
    map.insert(QStringLiteral("qtd_reenvio_email_ativacao"), dto.qtdReenvioEmailAtivacao);
    map.insert(QStringLiteral("data_hora_ultimo_reenvio_email_ativacao"),
               BaseDtoTime::toColumn(dto.dataHoraUltimoReenvioEmailAtivacao));
    map.insert(QStringLiteral("ultimo_historico_versoes_exibido"), appConfigText(dto.ultimoHistoricoVersoesExibido));
    map.insert(QStringLiteral("versao_minima"), appConfigText(dto.versaoMinima));
    map.insert(QStringLiteral("id_operador"), appConfigText(dto.idOperador));
    // Uses isEmpty() where the other texts use appConfigText(): an empty password is stored as
    // NULL too, so the column never holds an empty text that looks like a remembered one.
    map.insert(QStringLiteral("senha_operador_logado"),
               dto.senhaOperadorLogado.isEmpty() ? QVariant() : QVariant(dto.senhaOperadorLogado));
    map.insert(QStringLiteral("qtd_reenvio_email_recuperar_senha"), dto.qtdReenvioEmailRecuperarSenha);
    map.insert(QStringLiteral("data_hora_ultimo_reenvio_email_recuperar_senha"),
               BaseDtoTime::toColumn(dto.dataHoraUltimoReenvioEmailRecuperarSenha));
    const CustomizacaoApp& c = dto.customizacaoApp;
    map.insert(QStringLiteral("app_name"), appConfigText(c.appName));
    // Widened to 64 bits so that the opaque colours stay positive: 0xFFFF6600 is stored as
    // 4294927872, where a signed 32-bit number would be -39424. fromArgb() takes the low 32 bits
    // again.
    map.insert(QStringLiteral("primary_color"), qint64(CustomizacaoApp::toArgb(c.primaryColor)));
    map.insert(QStringLiteral("secondary_color"), qint64(CustomizacaoApp::toArgb(c.secondaryColor)));
    map.insert(QStringLiteral("font_color"), qint64(CustomizacaoApp::toArgb(c.fontColor)));
    map.insert(QStringLiteral("font_in_primary_color"), qint64(CustomizacaoApp::toArgb(c.fontInPrimaryColor)));
    map.insert(QStringLiteral("font_in_secondary_color"), qint64(CustomizacaoApp::toArgb(c.fontInSecondaryColor)));
    map.insert(QStringLiteral("serial_aplicativo"), appConfigText(dto.serialAplicativo));
    map.insert(QStringLiteral("serial_hardware"), appConfigText(dto.serialHardware));
    map.insert(QStringLiteral("migracao_serial_realizada"), flag(dto.migracaoSerialRealizada));
    map.insert(QStringLiteral("apenas_produtos_com_estoque"), flag(dto.apenasProdutosComEstoque));
    map.insert(QStringLiteral("exibir_estoque"), flag(dto.exibirEstoque));
    map.insert(QStringLiteral("solicitar_cpf"), flag(dto.solicitarCpf));
    // Three states are kept: true becomes 1, false becomes 0 and an unset value NULL, which
    // fromMap() turns back into an empty optional.
    map.insert(QStringLiteral("definir_limite_cpf"),
               dto.definirLimiteCpf ? QVariant(flag(*dto.definirLimiteCpf)) : QVariant());
    map.insert(QStringLiteral("valor_limite_cpf"), dto.valorLimiteCpf ? QVariant(*dto.valorLimiteCpf) : QVariant());
    map.insert(QStringLiteral("exibir_produtos_pdv_em_grid"), flag(dto.exibirProdutosPdvEmGrid));
    map.insert(QStringLiteral("data_hora_ultimo_reenvio_email_restaurar_backup"),
               BaseDtoTime::toColumn(dto.dataHoraUltimoReenvioEmailRestaurarBackup));
    map.insert(QStringLiteral("qtd_reenvio_email_restaurar_backup"), dto.qtdReenvioEmailRestaurarBackup);
    map.insert(QStringLiteral("hide_sincronizacao_desabilitada"), flag(dto.hideSincronizacaoDesabilitada));
    map.insert(QStringLiteral("hide_valores_dashboard"), flag(dto.hideValoresDashboard));
    map.insert(QStringLiteral("pagina_principal_pdv"), PaginasPdvEnumExtension::value(dto.paginaPrincipalPdv));
    map.insert(QStringLiteral("formas_pagamento_pdv_habilitadas"), formasPagamentoJson(dto.formasPagamentoPdvHabilitadas));
    // NULL stands for no preselected form, since 0 is a valid form number and the column's
    // default.
    map.insert(QStringLiteral("forma_pagamento_padrao"),
               dto.formaPagamentoPadrao ? QVariant(static_cast<int>(*dto.formaPagamentoPadrao))
                                        : QVariant());
    return map;
}

// fromMap() accepts "[]" without complaint, so this check is what rejects an empty list. The
// unnamed flag plays no part: the rule is the same whatever its value.
void AppConfigRepositoryLocal::validate(const AppConfigDto& record, bool) const {
    if (record.formasPagamentoPdvHabilitadas.isEmpty())
        throw AppException(QStringLiteral("É necessário ter ao menos uma forma de pagamento habilitada."));
}

void AppConfigRepositoryLocal::saveTokenApi(const QString& token) const {
    // The token itself never reaches a message: only the column names the failure.
    translating(Operacao::Update, QStringLiteral("token_api"), [&] {
        // There is no WHERE because the table holds a single row. Only the token and the change
        // time are written, so the other settings keep their values and no record has to be loaded
        // first.
        database()->execute(QStringLiteral("UPDATE app_config SET token_api = ?, data_hora_ultima_alteracao = ?"),
                            {token, BaseDtoTime::toIso(BaseDtoTime::now())});
    });
}

// Writes the switch directly, without toMap() or validate(), so it works even when other columns
// could not be read. The value is no secret and may therefore serve as the error detail.
void AppConfigRepositoryLocal::saveExibirProdutosPDVEmGrid(bool exibir) const {
    translating(Operacao::Update, exibir ? QStringLiteral("true") : QStringLiteral("false"), [&] {
        // Stored as 1 or 0, the form appConfigFlag() expects, and again without a WHERE, relying
        // on the single row.
        database()->execute(
            QStringLiteral("UPDATE app_config SET exibir_produtos_pdv_em_grid = ?, data_hora_ultima_alteracao = ?"),
            {exibir ? 1 : 0, BaseDtoTime::toIso(BaseDtoTime::now())});
    });
}
