/*
 * Checks the hub's wire format from both ends: the AES envelope against the openssl command line,
 * and the JSON messages as they are read into DTOs and written back. One confirmed transaction
 * serves as the sample; tests take a fresh copy, erase or replace a key and read it again, so a
 * failure points at that key. Key order is compared as well as values, because ordered_json keeps
 * insertion order. The envelope test needs an openssl program it can start, and nothing here opens
 * a connection to a hub.
 */
#include <QProcess>
#include <gtest/gtest.h>

#include "app/modules/pagamento_integrado/hubs/pagamento_integrado_hub/pagamento_hub_encryter_aes.h"
#include "app/modules/pagamento_integrado/hubs/pagamento_integrado_hub/pagamento_hub_mensagens.h"
#include "pkg_utils/exceptions/app_exception.h"

using nlohmann::ordered_json;

namespace {

// Parsed anew on each call, so a test may erase or overwrite keys without spoiling another test's
// sample. codigoTransacao and dataHoraCancelada are present as null, which must read as absent,
// and bandeiraCartao is a number although the DTO holds it as text.
ordered_json transacaoConfirmada() {
    return ordered_json::parse(R"({"serialPOS":"POS-1","serialCliente":"PDV-1","origemConexaoId":"group_x","valor":25.5,
        "id":"TX-9","codigoAutorizacao":"AUT9","codigoTransacao":null,"nsu":"NSU9","tipoParcelamento":2,"parcelas":3,
        "nomeAdquirente":"Stone","bandeiraCartao":6,"codigoExterno":"pag-1","cnpjInstituicaoFinanceira":"16501555000157",
        "dataHoraCancelada":null,"dataHoraCriado":"2026-01-02T10:00:00.250","tipo":1,
        "pdv":{"codigo":1,"nome":"BELTRO","versao":"1.0"},"serialDispositivo":"DEV-1","tipoVenda":4})");
}

// Lists the keys in stored order, so comparing two lists checks order and names at once. Only the
// top level is walked: a nested object such as pdv needs a call of its own.
QStringList chaves(const ordered_json& json) {
    QStringList lista;
    for (const auto& [chave, valor] : json.items()) lista << QString::fromStdString(chave);
    return lista;
}

}  // namespace

// The envelope is the hub's: what OpenSSL's command line makes of the same key and vector.
TEST(PagamentoHubEncryterAesTest, EncryptsAsOpensslDoesAndBack) {
    // 32 bytes make an AES-256 key and 16 bytes a CBC vector. The characters themselves are the
    // bytes; openssl receives the same ones in hex, the form its -K and -iv options take.
    const QByteArray key = "Kx7pQ2vL9mZ4tR8wY1nB6cF3hJ5dG0sA";
    const QByteArray iv = "Vq3Lm8Tz1Rk6Wp4N";
    // The accented letter takes two bytes in UTF-8, so an envelope that used another encoding, or
    // sized the text by characters, would differ from openssl's result.
    const QString claro = QStringLiteral(R"({"mensagem":"Aproxime o cartão","valor":10.0})");
    QProcess openssl;
    // -A keeps the base64 on one line. Without it openssl breaks the output into lines, and the
    // comparison with the envelope's text would fail.
    openssl.start(QStringLiteral("openssl"), {QStringLiteral("enc"), QStringLiteral("-aes-256-cbc"), QStringLiteral("-K"),
                                              QString::fromLatin1(key.toHex()), QStringLiteral("-iv"),
                                              QString::fromLatin1(iv.toHex()), QStringLiteral("-base64"), QStringLiteral("-A")});
    ASSERT_TRUE(openssl.waitForStarted());
    openssl.write(claro.toUtf8());
    // openssl writes its last padded block only at the end of its input, so with the channel left
    // open waitForFinished() would run into its timeout.
    openssl.closeWriteChannel();
    ASSERT_TRUE(openssl.waitForFinished());
    const QString esperado = QString::fromLatin1(openssl.readAllStandardOutput()).trimmed();

    const PagamentoHubEncryterAes envelope(key, iv);
    EXPECT_EQ(envelope.encrypt(claro), esperado);
    EXPECT_EQ(envelope.decrypt(esperado), claro);
    EXPECT_THROW(envelope.decrypt(QStringLiteral("não é base64")), FormatException);
    // Key, vector and text are all fixed, so the wrong key fails in the same way on every run. A
    // key drawn at random could now and then leave padding that looks valid.
    EXPECT_THROW(PagamentoHubEncryterAes(QByteArray(32, 'x'), iv).decrypt(esperado), FormatException);
}

TEST(PagamentoHubMensagensTest, AChargeRequestKeepsTheHubsKeyOrderAndRealAmounts) {
    PagamentoHubDto debito;
    debito.serialPOS = QStringLiteral("POS-1");
    // A whole amount, the case in which a writer could lose the decimals and send 10 in place of
    // 10.0.
    debito.valor = 10;
    debito.tipo = 4;
    debito.codigoExterno = QStringLiteral("pag-1");
    debito.tipoVenda = EnumTipoVenda::negociacao;
    debito.pdv = PDVHubDto{1, QStringLiteral("BELTRO"), QStringLiteral("2.0")};
    const ordered_json json = PagamentoHubMensagens::toJson(debito);
    EXPECT_EQ(chaves(json), (QStringList{"serialPOS", "serialCliente", "origemConexaoId", "valor", "tipo", "codigoExterno",
                                         "tipoParcelamento", "numeroParcelas", "pdv", "tipoVenda"}));
    // Looked up in the dumped text because a JSON integer 10 and a JSON 10.0 compare equal; the
    // text alone shows the decimal.
    EXPECT_EQ(json.dump().find("\"valor\":10.0") != std::string::npos, true) << json.dump();
    // No installments were set on the request: their kind goes out as null, while their count goes
    // out as 1.
    EXPECT_TRUE(json["tipoParcelamento"].is_null());
    EXPECT_EQ(json["numeroParcelas"], 1);
    EXPECT_EQ(json["tipoVenda"], 1);
    EXPECT_EQ(chaves(json["pdv"]), (QStringList{"codigo", "nome", "versao"}));
}

TEST(PagamentoHubMensagensTest, AConfirmedTransactionReadsWithItsDefaults) {
    const TransacaoHubDto lida = PagamentoHubMensagens::transacaoFromJson(transacaoConfirmada());
    // The message has no key for the model; it comes from nomeAdquirente, here "Stone".
    EXPECT_EQ(lida.modeloPos, EnumModeloPOS::stone);
    EXPECT_EQ(lida.tipoParcelamento, EnumTipoParcelamentoPos::parceladoLojista);
    EXPECT_EQ(lida.bandeira, QStringLiteral("6"));
    EXPECT_EQ(lida.tipo, EnumFormaPagamentoPos::cartaoCredito);
    EXPECT_EQ(lida.tipoVenda, EnumTipoVenda::autoatendimento);
    // The text carries no zone and is read as local time, with its 250 milliseconds kept.
    EXPECT_EQ(lida.dataHoraTransacao, QDateTime(QDate(2026, 1, 2), QTime(10, 0, 0, 250)));
    EXPECT_TRUE(lida.codigoTransacao.isNull());
    // Written back in the order the hub reads.
    EXPECT_EQ(chaves(PagamentoHubMensagens::toJson(lida)), chaves(transacaoConfirmada()));

    ordered_json semOpcionais = transacaoConfirmada();
    semOpcionais.erase("tipoParcelamento");
    // An unreadable creation time does not fail the message, it falls back to the current time.
    semOpcionais["dataHoraCriado"] = "ontem";
    // 1 reads as cartaoCredito above, but 2 maps to no payment kind and leaves the field empty
    // without failing the read.
    semOpcionais["tipo"] = 2;
    // Taken before the read, so the fallback time can be equal to it or later, but not earlier.
    const QDateTime antes = QDateTime::currentDateTime();
    const TransacaoHubDto padrao = PagamentoHubMensagens::transacaoFromJson(semOpcionais);
    EXPECT_FALSE(padrao.tipoParcelamento);
    EXPECT_GE(padrao.dataHoraTransacao, antes);
    EXPECT_FALSE(padrao.tipo);
}

TEST(PagamentoHubMensagensTest, TheAcquirerMatchesAModelOnlyByItsExactDescription) {
    // Case and spacing both count: "Cielo  Lio" with two spaces finds no model, though "Cielo Lio"
    // does. An acquirer without a model is no error; the transaction is still read, with modeloPos
    // empty.
    const struct {
        const char* nome;
        std::optional<EnumModeloPOS> modelo;
    } casos[] = {{"Safra Pay", EnumModeloPOS::safraPay}, {"Cielo Lio", EnumModeloPOS::cielo},
                 {"safra pay", std::nullopt},           {"Cielo  Lio", std::nullopt},
                 {"Adquirente Nova", std::nullopt}};
    for (const auto& caso : casos) {
        ordered_json json = transacaoConfirmada();
        json["nomeAdquirente"] = caso.nome;
        EXPECT_EQ(PagamentoHubMensagens::transacaoFromJson(json).modeloPos, caso.modelo) << caso.nome;
    }
}

TEST(PagamentoHubMensagensTest, AMissingOrMistypedRequiredKeyMakesTheMessageUnreadable) {
    // Each key is tried twice, once erased and once holding an array, a type that none of them
    // accepts.
    for (const char* chave : {"valor", "id", "codigoAutorizacao", "nsu", "parcelas", "nomeAdquirente", "bandeiraCartao",
                              "codigoExterno", "cnpjInstituicaoFinanceira"}) {
        ordered_json ausente = transacaoConfirmada();
        ausente.erase(chave);
        EXPECT_THROW(PagamentoHubMensagens::transacaoFromJson(ausente), FormatException) << chave;
        ordered_json outroTipo = transacaoConfirmada();
        outroTipo[chave] = ordered_json::array();
        EXPECT_THROW(PagamentoHubMensagens::transacaoFromJson(outroTipo), FormatException) << chave;
    }
    // The key left out here is possuiPix; the other three are present and well typed.
    EXPECT_THROW(PagamentoHubMensagens::posFromJson(ordered_json::parse(R"({"nome":"A","status":1,"serial":"S"})")),
                 FormatException);
    // A cancellation time that does not read could hide a cancelled transaction.
    ordered_json canceladaIlegivel = transacaoConfirmada();
    // The same text in dataHoraCriado merely falls back to the current time; in this key it has to
    // fail the whole message.
    canceladaIlegivel["dataHoraCancelada"] = "ontem";
    EXPECT_THROW(PagamentoHubMensagens::transacaoFromJson(canceladaIlegivel), FormatException);
}

TEST(PagamentoHubMensagensTest, ThePosEventsReadAsTheHubSendsThem) {
    // Status 7 has no enum value. It reads as desconhecido, must not count as deleted, and is
    // written back as 0, so the number received is not kept.
    const POSHubDto pos = PagamentoHubMensagens::posFromJson(
        ordered_json::parse(R"({"nome":"Caixa 2","status":7,"serial":"S-2","possuiPix":false})"));
    EXPECT_EQ(pos.status, EnumStatusAplicativoHub::desconhecido);
    EXPECT_FALSE(pos.isDeleted());
    EXPECT_EQ(PagamentoHubMensagens::toJson(pos).dump(), R"({"nome":"Caixa 2","status":0,"serial":"S-2","possuiPix":false})");
    EXPECT_EQ(PagamentoHubMensagens::erroFromJson(ordered_json::parse(R"({"mensagem":"Cartão recusado"})")).mensagem,
              QStringLiteral("Cartão recusado"));
    // An error may carry a null codigo or none at all, whereas the notice below is unreadable
    // without it.
    EXPECT_EQ(PagamentoHubMensagens::erroFromJson(ordered_json::parse(R"({"mensagem":"X","codigo":null})")).mensagem,
              QStringLiteral("X"));
    EXPECT_THROW(PagamentoHubMensagens::avisoFromJson(ordered_json::parse(R"({"mensagem":"X","titulo":"T"})")),
                 FormatException);
}

// The hub reads the customer number as an integer, or null while the company's portal account
// is unknown; never a made-up 0.
TEST(PagamentoHubMensagensTest, TheCountersIdentityWritesItsCustomerNumberOrNull) {
    ClienteHubDto cliente;
    cliente.nome = QStringLiteral("Caixa 1");
    cliente.cpfCnpj = QStringLiteral("12345678000195");
    cliente.empresa = QStringLiteral("Mercado São João");
    cliente.serial = QStringLiteral("SERIAL-1");
    // Only the version is assigned; the codigo 1 and the nome BELTRO expected below are the
    // defaults of the pdv object.
    cliente.pdv.versao = QStringLiteral("3.1.0");
    const ordered_json semConta = PagamentoHubMensagens::toJson(cliente);
    EXPECT_EQ(chaves(semConta), (QStringList{"idCliente", "conexaoId", "nome", "cpfCnpj", "empresa", "serial", "pdv"}));
    EXPECT_TRUE(semConta["idCliente"].is_null()) << semConta.dump();
    // Before there is a connection its id goes out as empty text, unlike the customer number,
    // which goes out as null.
    EXPECT_EQ(semConta["conexaoId"], "");
    EXPECT_EQ(semConta["empresa"], "Mercado São João");
    EXPECT_EQ(semConta["pdv"].dump(), R"({"codigo":1,"nome":"BELTRO","versao":"3.1.0"})");

    cliente.idCliente = 5012;
    const ordered_json comConta = PagamentoHubMensagens::toJson(cliente);
    // The type is checked apart from the value, since 5012.0 would also compare equal to 5012.
    EXPECT_TRUE(comConta["idCliente"].is_number_integer()) << comConta.dump();
    EXPECT_EQ(comConta["idCliente"], 5012);
}
