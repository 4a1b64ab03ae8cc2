/*
 * Drives the address block inside a form, with postcode lookups answered by a local HTTP server,
 * refused by an unreachable address or failed by a stub. In the fixture, showBlock builds the
 * controller and widgets over the shared address store, and typeCep then types a postcode and
 * waits for the lookup to end. A test that expects a dialog must call expectDialog before typing,
 * because that call sets up the watcher which reads and closes it. The ConsultaCepApiCodes tests
 * call the HTTP client directly, without widgets, and the last suite saves screenshots.
 */
#include <gtest/gtest.h>

#include <QApplication>

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "app/shared/components/address/i_cidade_service.h"
#include "app/shared/api/api_exception.h"
#include "app/shared/api/consulta_cep_api.h"
#include "app/shared/components/address/endereco_controller.h"
#include "app/shared/components/address/endereco_widget.h"
#include "app/shared/components/dialogs/testdata/dialog_fixture.h"
#include "app/shared/components/form_fields/cep_form_field_widget.h"
#include "app/shared/components/form_fields/form_widget.h"
#include "app/shared/components/testdata/empty_test_page.h"
#include "app/shared/components/widgets/load_widget.h"
#include "app/shared/stores/endereco_store.h"
#include "testing/loopback_http_server.h"
#include "testing/stand_ins/cep/cep_server.h"

// A small city table searched the way the address block asks.
class TableCidadeService : public ICidadeService {
public:
    // Matches are returned in row order, which matters because the controller takes the first
    // candidate.
    QList<CidadeDto> rows;
    QList<CidadeDto> getContainsCodigoCidade(int codigo) override {
        QList<CidadeDto> found;
        for (const CidadeDto& row : rows) {
            // The code matches as a run of decimal digits: 355 finds 3550308, while 9999999 finds
            // nothing here. Rows without a code are skipped before it is read.
            if (row.codigoCidade && QString::number(*row.codigoCidade).contains(QString::number(codigo))) found << row;
        }
        return found;
    }
    QList<CidadeDto> getByFilters(const QString& cidade, const QString& uf) override {
        QList<CidadeDto> found;
        for (const CidadeDto& row : rows) {
            // An empty filter lets each row through, so two empty strings return the whole table.
            // The name ignores case, but the state must match exactly: "sp" does not find "SP".
            if ((cidade.isEmpty() || row.descricao.compare(cidade, Qt::CaseInsensitive) == 0) &&
                (uf.isEmpty() || row.siglaEstado == uf))
                found << row;
        }
        return found;
    }
    std::optional<CidadeDto> getById(const QString& id) override {
        // A row without a base has no identifier to compare, so it is passed over before the id is
        // read.
        for (const CidadeDto& row : rows)
            if (row.base && row.base->id == id) return row;
        return std::nullopt;
    }
};

namespace {

// The name is read as UTF-8 because it can hold accents, as in "São Paulo"; the state's letters
// are plain ASCII.
CidadeDto cidade(int codigo, const char* nome, const char* uf) {
    CidadeDto dto;
    dto.codigoCidade = codigo;
    dto.descricao = QString::fromUtf8(nome);
    dto.siglaEstado = QString::fromLatin1(uf);
    return dto;
}

// Fails the way a chosen failure of the lookup service would.
class FailingCepApi : public IConsultaCepApi {
public:
    explicit FailingCepApi(std::exception_ptr failure) : failure_(std::move(failure)) {}
    // Rethrowing the stored pointer keeps the failure's own type, so the code under test can still
    // tell an ApiException from another AppException.
    nlohmann::ordered_json get(const QString&) const override { std::rethrow_exception(failure_); }

private:
    std::exception_ptr failure_;
};

}  // namespace

class AddressTest : public DialogScreenTest {
protected:
    void SetUp() override {
        DialogScreenTest::SetUp();
        // These two codes are the ones the tests expect back in the store. A lookup that names
        // another city finds no candidate.
        cidades_->rows = {cidade(3550308, "São Paulo", "SP"), cidade(3304557, "Rio de Janeiro", "RJ")};
        server_.start();
    }
    void TearDown() override {
        server_.stop();
        DialogScreenTest::TearDown();
    }

    // Uses the real client against the local server, so a test can inspect what was sent. The key
    // given here is expected back in the "Chave" header.
    std::shared_ptr<IConsultaCepApi> realApi() const {
        return std::make_shared<ConsultaCepApi>(cep_.url(), QStringLiteral("chave-teste"));
    }

    // Each call makes a new controller, form and block, but they all work on the same endereco_. A
    // test that calls this twice must clear the store itself, or the second block starts with the
    // first one's address.
    EnderecoWidget* showBlock(std::shared_ptr<IConsultaCepApi> api, EnderecoRequired required = {},
                              EnderecoWidgetOptions options = {}) {
        // The page is the controller's QObject parent and therefore deletes it.
        controller_ = new EnderecoController(cidades_, std::move(api), &endereco_, required, page());
        QVBoxLayout* layout = emptyColumn(page(), 24);
        form_ = new FormWidget;
        auto* column = new QVBoxLayout(form_);
        block_ = new EnderecoWidget(controller_, std::move(options));
        column->addWidget(block_);
        column->addStretch(1);
        layout->addWidget(form_);
        form_->show();
        return block_;
    }

    QLineEdit* edit(const char* key) const { return ScreenTest::find<QLineEdit>(QString::fromUtf8(key)); }

    // Types the postcode and waits until the lookup it may start is over.
    void typeCep(const QString& text) {
        ScreenTest::type(edit("Cep"), text);
        // An incomplete postcode starts no lookup, so the wait then ends at once. A failed ASSERT
        // leaves only this helper, and the calling test goes on to its own checks.
        ASSERT_TRUE(ScreenTest::waitFor([&] { return !block_->searching(); }, 10000));
    }

    // Records the message of the error dialog the next action shows (empty when none shows)
    // in messages_, and closes the dialog.
    void expectDialog(int timeoutMs = 3000) {
        // The watcher can fire after this function has returned, so it shares ownership of the
        // string instead of referring to a local.
        auto message = std::make_shared<QString>();
        // If the loading layer is still up when the dialog appears, a marker is recorded in place
        // of the message, and the test's later comparison fails.
        ScreenTest::ifShown(
            QStringLiteral("dialog error"),
            [message](QWidget*) {
                // The loading layer is gone before the message shows.
                *message = ScreenTest::find(QStringLiteral("Procurando CEP")) ? QStringLiteral("<sob a camada>")
                                                                               : ScreenTest::find<QLabel>(QStringLiteral("DialogMessage"))->text();
                // The click comes after the text has been read, since it closes the dialog that
                // holds the label.
                ScreenTest::click(ScreenTest::find(QStringLiteral("BtnOkErrorDialog")));
            },
            timeoutMs);
        // Stored at once, still empty, so messages_.back() can be polled until the watcher fills
        // it.
        messages_.push_back(message);
    }

    std::shared_ptr<TableCidadeService> cidades_ = std::make_shared<TableCidadeService>();
    // Must stay above cep_, whose initialiser uses it: members are built in the order they are
    // declared.
    LoopbackHttpServer server_;
    CepServer cep_{server_};
    EnderecoStore endereco_;
    // This pointer and the two below are null until showBlock runs, and then refer to the newest
    // block. The fixture does not delete them.
    EnderecoController* controller_ = nullptr;
    EnderecoWidget* block_ = nullptr;
    FormWidget* form_ = nullptr;
    // One entry per expectDialog call, the newest last.
    std::vector<std::shared_ptr<QString>> messages_;
};

TEST_F(AddressTest, CompletePostcodeFillsTheAddressOnceAndLeavesNumberAlone) {
    // The postcode's answer sets neither the number nor the reference point, so both are given
    // values first to show that the fill leaves them alone.
    endereco_.setNumero(QStringLiteral("1578"));
    endereco_.setPontoReferencia(QStringLiteral("Em frente ao museu"));
    showBlock(realApi(), {}, {.showPontoReferencia = true});
    EXPECT_TRUE(controller_->unchanged);

    typeCep(QStringLiteral("01310100"));
    // The controller writes the postcode back into the store after the answer, and that must not
    // start a second lookup. The check is fatal because the next line reads the first request.
    ASSERT_EQ(server_.requests().size(), 1);
    EXPECT_EQ(server_.requests()[0].header("Chave"), QByteArray("chave-teste"));
    // Typed as 01310100, the postcode is stored in its shown form, with the hyphen.
    EXPECT_EQ(endereco_.cep(), QStringLiteral("01310-100"));
    EXPECT_EQ(endereco_.logradouro(), QStringLiteral("Avenida Paulista"));
    EXPECT_EQ(endereco_.complemento(), QStringLiteral("lado par"));
    EXPECT_EQ(endereco_.bairro(), QStringLiteral("Bela Vista"));
    // Fatal, because the next line reads through the pointer.
    ASSERT_NE(endereco_.cidade(), nullptr);
    EXPECT_EQ(endereco_.cidade()->codCidade, 3550308);
    EXPECT_EQ(endereco_.numero(), QStringLiteral("1578"));
    EXPECT_EQ(endereco_.pontoReferencia(), QStringLiteral("Em frente ao museu"));
    EXPECT_EQ(edit("Logradouro")->text(), QStringLiteral("Avenida Paulista"));
    EXPECT_EQ(edit("Cidade")->text(), QStringLiteral("São Paulo-SP"));
    EXPECT_EQ(edit("Número")->text(), QStringLiteral("1578"));
    EXPECT_TRUE(edit("Cep")->isEnabled());
    // Focus is waited for rather than read once, since it may move a little after the lookup ends.
    EXPECT_TRUE(ScreenTest::waitFor([&] { return edit("Logradouro")->hasFocus(); }));
    EXPECT_FALSE(controller_->unchanged);
}

TEST_F(AddressTest, ASlowLookupShowsItsWaitingLayerUntilTheAddressArrives) {
    // Holds the answer back for 600 ms, which gives the waiting layer time to be seen.
    cep_.atrasar(600);
    showBlock(realApi());
    // Typed directly, because typeCep would return only after the lookup had ended and the layer
    // had gone.
    ScreenTest::type(edit("Cep"), QStringLiteral("01001000"));
    EXPECT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("Procurando CEP")) != nullptr; }, 3000));
    EXPECT_EQ(endereco_.logradouro(), QString()) << "nothing is filled before the answer";
    ASSERT_TRUE(ScreenTest::waitFor([&] { return !block_->searching(); }, 10000));
    EXPECT_EQ(endereco_.logradouro(), QStringLiteral("Praça da Sé"));
    EXPECT_EQ(ScreenTest::find(QStringLiteral("Procurando CEP")), nullptr);
}

TEST_F(AddressTest, IncompletePostcodeStartsNoLookup) {
    showBlock(realApi());
    // Seven digits are one short of a postcode: they are shown as 01310-10 and send no request,
    // but still count as an edit.
    typeCep(QStringLiteral("0131010"));
    EXPECT_EQ(edit("Cep")->text(), QStringLiteral("01310-10"));
    EXPECT_TRUE(server_.requests().isEmpty());
    EXPECT_FALSE(controller_->unchanged);
}

TEST_F(AddressTest, UnknownIbgeCodeFallsBackToNameAndStateAndUnknownCityWritesNothing) {
    // No row contains 9999999, so the search by code is empty and the one by name and state finds
    // Rio de Janeiro, code 3304557.
    cep_.conhecer(QStringLiteral("20040002"), QStringLiteral("Rua da Assembleia"), QStringLiteral("Centro"),
                  QStringLiteral("Rio de Janeiro"), QStringLiteral("RJ"), QStringLiteral("9999999"));
    // This answer has no code and names a city outside the table, so both searches come back
    // empty.
    cep_.conhecer(QStringLiteral("69900000"), QStringLiteral("Rua Nova"), QStringLiteral("Bosque"),
                  QStringLiteral("Cidade Ausente"), QStringLiteral("AC"), QString());
    showBlock(realApi());
    typeCep(QStringLiteral("20040002"));
    ASSERT_NE(endereco_.cidade(), nullptr);
    EXPECT_EQ(endereco_.cidade()->codCidade, 3304557);
    EXPECT_EQ(edit("Cidade")->text(), QStringLiteral("Rio de Janeiro-RJ"));

    // The next block shares this store. Without the reset, the checks for an empty street and city
    // would see the first lookup's values.
    endereco_.setCep(QString());
    endereco_.setLogradouro(QString());
    endereco_.setBairro(QString());
    endereco_.setCidade(nullptr);
    showBlock(realApi());
    expectDialog(400);
    typeCep(QStringLiteral("69900000"));
    // The condition is never true, so this waits the full 800 ms, past the 400 ms for which the
    // dialog watcher looks.
    ScreenTest::waitFor([] { return false; }, 800);
    EXPECT_EQ(*messages_.back(), QString()) << "no message for a city missing from the table";
    // The service did send a street, but with no matching city the controller skips the whole
    // fill.
    EXPECT_EQ(endereco_.logradouro(), QString());
    EXPECT_EQ(endereco_.cidade(), nullptr);
    EXPECT_EQ(edit("Cep")->text(), QString()) << "the field shows the model's postcode again";
    EXPECT_TRUE(ScreenTest::waitFor([&] { return edit("Logradouro")->hasFocus(); }));
}

TEST_F(AddressTest, LookupFailuresFromTheRealServiceAreReportedOrSilent) {
    struct Case {
        const char* name;
        QString cep;
        QString baseUrl;
        QString expected;
    };
    // Replies are arranged per postcode, so each case below uses a different one. 44444444 is
    // given none and must be reported as not found.
    cep_.responder(QStringLiteral("00000000"), LoopbackResponse::of(204));
    cep_.responder(QStringLiteral("11111111"), LoopbackResponse::of(500, R"({"message": "Serviço de CEP em manutenção."})"));
    // Starting and stopping a server yields the address of a port that was just in use and on
    // which this server no longer listens.
    LoopbackHttpServer closed;
    closed.start();
    const QString closedUrl = closed.baseUrl();
    closed.stop();
    // An empty expected text means that no dialog may show, as when the server cannot be reached.
    // For the 500 reply the dialog shows a general text, not the message in the reply's body.
    const Case cases[] = {
        {"no content", "00000000", cep_.url(), "CEP não encontrado."},
        {"server error", "11111111", cep_.url(), "Erro interno no servidor."},
        {"not found", "44444444", cep_.url(), "CEP não encontrado."},
        {"server unreachable (7)", "22222222", closedUrl, ""},
        {"host not found (11001)", "33333333", "http://cep.invalid", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        showBlock(std::make_shared<ConsultaCepApi>(c.baseUrl, QString()));
        // A watcher that saw nothing must be gone before the next case opens its dialog.
        expectDialog(c.expected.isEmpty() ? 500 : 5000);
        typeCep(c.cep);
        // In a silent case the message stays empty, so the full 900 ms pass, longer than the 500
        // ms given to the watcher.
        ScreenTest::waitFor([&] { return !messages_.back()->isEmpty(); }, c.expected.isEmpty() ? 900 : 5000);
        EXPECT_EQ(*messages_.back(), c.expected);
        // After a failure the postcode field must be usable again, the waiting layer gone and the
        // store still without a street.
        EXPECT_TRUE(edit("Cep")->isEnabled());
        EXPECT_TRUE(controller_->enabledCep());
        EXPECT_EQ(ScreenTest::find(QStringLiteral("Procurando CEP")), nullptr);
        EXPECT_EQ(endereco_.logradouro(), QString());
    }
}

TEST_F(AddressTest, AFailedLookupKeepsWhatWasTypedAndAFoundOneReplacesOnlyWhatThePostcodeTells) {
    cep_.responder(QStringLiteral("00000000"), LoopbackResponse::of(204));
    showBlock(realApi());
    // Typed before the failing lookup, so the checks after it can tell kept text from cleared
    // text.
    ScreenTest::type(edit("Logradouro"), QStringLiteral("Rua das Flores"));
    ScreenTest::type(edit("Número"), QStringLiteral("12"));
    ScreenTest::type(edit("Bairro"), QStringLiteral("Centro"));

    // Set up before typing, because the dialog may open while typeCep is still waiting.
    expectDialog();
    typeCep(QStringLiteral("00000000"));
    ASSERT_TRUE(ScreenTest::waitFor([&] { return !messages_.back()->isEmpty(); }));
    EXPECT_EQ(*messages_.back(), QStringLiteral("CEP não encontrado."));
    EXPECT_EQ(edit("Logradouro")->text(), QStringLiteral("Rua das Flores"));
    EXPECT_EQ(edit("Número")->text(), QStringLiteral("12"));
    EXPECT_EQ(edit("Bairro")->text(), QStringLiteral("Centro"));

    // The failed postcode is still in the field; without clearing it, the new digits would be
    // added to it.
    edit("Cep")->clear();
    typeCep(QStringLiteral("01310100"));
    EXPECT_EQ(edit("Logradouro")->text(), QStringLiteral("Avenida Paulista"));
    EXPECT_EQ(edit("Bairro")->text(), QStringLiteral("Bela Vista"));
    EXPECT_EQ(edit("Número")->text(), QStringLiteral("12")) << "the postcode tells no number";
}

TEST(ConsultaCepApiCodes, NetworkFailuresCarryTheCodesTheScreensTestFor) {
    // Gives an address whose server has already stopped, for the refused connection.
    LoopbackHttpServer closed;
    closed.start();
    const QString closedUrl = closed.baseUrl();
    closed.stop();
    struct Case {
        QString baseUrl;
        int code;
        QString messageStart;
    };
    // Only the start of each message is compared. For the unknown host it begins with the code
    // itself, "11001: ".
    const Case cases[] = {
        {closedUrl, 7, "Não foi possível se comunicar com o servidor."},
        {"http://cep.invalid", 11001, "11001: "},
    };
    for (const Case& c : cases) {
        try {
            ConsultaCepApi(c.baseUrl, QString()).get(QStringLiteral("01310100"));
            // Reached only when get returns normally, which here means that the expected failure
            // did not happen.
            ADD_FAILURE() << "no failure for " << c.baseUrl.toStdString();
        } catch (const ApiException& error) {
            EXPECT_EQ(error.code(), c.code) << c.baseUrl.toStdString();
            EXPECT_TRUE(error.message().startsWith(c.messageStart)) << error.message().toStdString();
        }
    }
}

// A postcode service that trickles its answer holds the form no longer than the lookup's
// time, and one that answers 100 MiB is not read whole.
TEST(ConsultaCepApiCodes, ATrickleOrAHugeAnswerEndsTheLookup) {
    LoopbackHttpServer server;
    CepServer cep(server);
    cep.gotejar(QStringLiteral("01310100"), 20);
    // 100 * 1024 * 1024 is 104857600 bytes. The two huge answers differ in the last argument and
    // must end in the same error.
    cep.responderEnorme(QStringLiteral("20040002"), qint64(100) * 1024 * 1024, false);
    cep.responderEnorme(QStringLiteral("20040003"), qint64(100) * 1024 * 1024, true);
    server.start();
    // The optional code separates the two kinds of ending: the time-out carries 10060, the size
    // refusal none. The huge answers get the full kTimeoutMs, so that the size limit ends them and
    // not the clock.
    const struct {
        const char* cep;
        int timeoutMs;
        std::optional<int> code;
        QString message;
    } cases[] = {
        // The time-out shortened: the real one is the client's default of 30 s.
        {"01310100", 300, 10060, QStringLiteral("Tempo limite de conexão excedido.")},
        {"20040002", ConsultaCepApi::kTimeoutMs, std::nullopt,
         QStringLiteral("A resposta do servidor é maior que o tamanho permitido.")},
        {"20040003", ConsultaCepApi::kTimeoutMs, std::nullopt,
         QStringLiteral("A resposta do servidor é maior que o tamanho permitido.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cep);
        try {
            ConsultaCepApi(cep.url(), QString(), c.timeoutMs).get(QString::fromLatin1(c.cep));
            ADD_FAILURE() << "no failure";
        } catch (const ApiException& error) {
            EXPECT_EQ(error.statusCode(), c.code);
            EXPECT_EQ(error.message(), c.message);
        }
    }
}

// The real limit: an address that would take 41 s to trickle in ends the lookup at 30 s (the
// cloud client's 180 s once held the form that long).
TEST(ConsultaCepApiCodes, ATrickleEndsTheLookupAtItsRealTime) {
    LoopbackHttpServer server;
    CepServer cep(server);
    cep.responder(QStringLiteral("01310100"), LoopbackResponse::of(200, R"({"data":{"logradouro":"Rua Muito Lenta"}})"));
    // The body above is 41 bytes long; at one byte each 1000 ms it would need the 41 s.
    cep.gotejar(QStringLiteral("01310100"), 1000);
    server.start();
    try {
        // No time is passed, so the client's own default applies and this test runs for about 30
        // s.
        ConsultaCepApi(cep.url(), QString()).get(QStringLiteral("01310100"));
        ADD_FAILURE() << "no failure";
    } catch (const ApiException& error) {
        EXPECT_EQ(error.statusCode(), 10060);
    }
}

TEST(ConsultaCepApiCodes, AnswerIsTheDataMemberOrTheWholeBodyAndOnlyDigitsReachThePath) {
    LoopbackHttpServer server;
    CepServer cep(server);
    // This body has no "data" member, so the whole object has to come back as the answer.
    cep.responder(QStringLiteral("20040002"), LoopbackResponse::of(200, R"({"logradouro": "Rua X", "uf": "RJ"})"));
    cep.responder(QStringLiteral("00000000"), LoopbackResponse::of(204));
    server.start();
    const ConsultaCepApi api(cep.url(), QString());
    EXPECT_EQ(api.get(QStringLiteral("01310100"))["bairro"], "Bela Vista");
    // Only the digits 20040002 survive; the slashes, dots and question mark would otherwise alter
    // the request's path and query.
    EXPECT_EQ(api.get(QStringLiteral("20040-002/../x?y"))["logradouro"], "Rua X");
    EXPECT_EQ(server.requests().back().path, QStringLiteral("/cep/20040002"));
    EXPECT_EQ(server.requests().back().query, QString());
    try {
        api.get(QStringLiteral("00000000"));
        ADD_FAILURE() << "no content must fail";
    } catch (const NoContentException& error) {
        // The client reports a 204 with its own exception type and text, while the dialog test
        // above expects "CEP não encontrado." on screen for the same reply.
        EXPECT_EQ(error.message(), QStringLiteral("Resposta vazia."));
    }
}

TEST_F(AddressTest, OfflineCodesAreSilentAndOtherFailuresShowTheirText) {
    struct Case {
        const char* name;
        std::exception_ptr failure;
        QString expected;
    };
    // An empty expected text means no dialog at all, while "<vazio>" means a dialog whose message
    // is empty.
    const Case cases[] = {
        {"no network (101)", std::make_exception_ptr(ApiException(QStringLiteral("Conexão com a internet indisponível."), 101)), ""},
        {"no network (10051)", std::make_exception_ptr(ApiException(QStringLiteral("Conexão com a internet indisponível."), 10051)), ""},
        {"api failure without message", std::make_exception_ptr(ApiException(QString(), 418)), "<vazio>"},
        {"other failure", std::make_exception_ptr(AppException(QStringLiteral("Falha inesperada."))), "Falha inesperada."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        showBlock(std::make_shared<FailingCepApi>(c.failure));
        const bool silent = c.expected.isEmpty();
        // The optional tells a dialog that never showed from one shown with empty text, which the
        // plain string used by expectDialog cannot do.
        auto seen = std::make_shared<std::optional<QString>>();
        ScreenTest::ifShown(
            QStringLiteral("dialog error"),
            [seen](QWidget*) {
                *seen = ScreenTest::find<QLabel>(QStringLiteral("DialogMessage"))->text();
                ScreenTest::click(ScreenTest::find(QStringLiteral("BtnOkErrorDialog")));
            },
            silent ? 500 : 5000);
        typeCep(QStringLiteral("01310100"));
        // A silent case waits out its 900 ms, so the 500 ms watcher has ended before the next case
        // types.
        ScreenTest::waitFor([&] { return seen->has_value(); }, silent ? 900 : 5000);
        if (silent) {
            EXPECT_FALSE(seen->has_value());
        } else {
            ASSERT_TRUE(seen->has_value());
            // The first star reads the shared pointer, the second the optional, whose value was
            // checked just above.
            EXPECT_EQ(**seen, c.expected == "<vazio>" ? QString() : c.expected);
        }
        EXPECT_TRUE(edit("Cep")->isEnabled());
    }
}

TEST_F(AddressTest, RequiredMarksValidationAndClearingTheCity) {
    // A city is set from the start, so that there is something for the clear action to remove.
    endereco_.setCidade([] {
        auto store = std::make_shared<CidadeStore>();
        store->fromDto(cidade(3550308, "São Paulo", "SP"));
        return store;
    }());
    // complementoRequired is left out on purpose of comparison: that field must show neither the
    // asterisk nor an error.
    showBlock(realApi(), {.logradouroRequired = true, .numeroRequired = true, .cepRequired = true,
                          .bairroRequired = true, .cidadeRequired = true},
              {.showTitle = true, .clearCidade = true});
    // Fails because the required street, number and postcode are still empty in the store.
    EXPECT_FALSE(form_->validate());
    // The line edit is a child of its form field widget, which holds the label and the error. The
    // cast gives null if that nesting changes.
    const auto* complemento = qobject_cast<TextFormFieldWidget*>(edit("Complemento")->parentWidget());
    ASSERT_NE(complemento, nullptr);
    EXPECT_EQ(complemento->labelText(), QStringLiteral("Complemento"));
    EXPECT_EQ(complemento->shownError(), QString());
    const auto* logradouro = qobject_cast<TextFormFieldWidget*>(edit("Logradouro")->parentWidget());
    EXPECT_EQ(logradouro->labelText(), QStringLiteral("* Logradouro"));
    EXPECT_EQ(logradouro->shownError(), QStringLiteral("Campo obrigatório"));
    EXPECT_TRUE(controller_->unchanged) << "validating is not editing";

    EXPECT_EQ(edit("Cidade")->text(), QStringLiteral("São Paulo-SP"));
    QWidget* limpar = ScreenTest::find(QStringLiteral("Limpar"));
    ASSERT_NE(limpar, nullptr);
    // One click must empty both the store and the shown text, remove the action itself and count
    // as an edit.
    ScreenTest::click(limpar);
    EXPECT_EQ(endereco_.cidade(), nullptr);
    EXPECT_EQ(edit("Cidade")->text(), QString());
    EXPECT_EQ(ScreenTest::find(QStringLiteral("Limpar")), nullptr) << "offered only while a city is shown";
    EXPECT_FALSE(controller_->unchanged);
}

TEST_F(AddressTest, WithoutTheClearFlagTheCityHasNoClearAction) {
    // With a city set, a missing clear action can only come from the option, not from an empty
    // field.
    endereco_.setCidade([] {
        auto store = std::make_shared<CidadeStore>();
        store->fromDto(cidade(3550308, "São Paulo", "SP"));
        return store;
    }());
    showBlock(realApi());
    EXPECT_EQ(ScreenTest::find(QStringLiteral("Limpar")), nullptr);
}

// Adds nothing to its base; the separate type gives these tests a suite name of their own to
// instantiate with sizes.
class AddressLooksTest : public DialogLooksTest {};

TEST_P(AddressLooksTest, AddressBlockInAForm) {
    EnderecoStore endereco;
    endereco.setCep(QStringLiteral("01310-100"));
    endereco.setLogradouro(QStringLiteral("Avenida Paulista"));
    endereco.setNumero(QStringLiteral("1578"));
    endereco.setBairro(QStringLiteral("Bela Vista"));
    // The city table is empty and the store has no city, so the required city field is left
    // without a value.
    auto* controller = new EnderecoController(std::make_shared<TableCidadeService>(),
                                              std::make_shared<ConsultaCepApi>(QStringLiteral("http://127.0.0.1:9")),
                                              &endereco, {.logradouroRequired = true, .numeroRequired = true,
                                                          .cepRequired = true, .bairroRequired = true,
                                                          .cidadeRequired = true},
                                              page());
    QVBoxLayout* layout = emptyColumn(page());
    auto* form = new FormWidget;
    auto* column = new QVBoxLayout(form);
    column->setContentsMargins(24, 24, 24, 24);
    column->addWidget(new EnderecoWidget(controller, {.showPontoReferencia = true, .showTitle = true, .clearCidade = true}));
    column->addStretch(1);
    layout->addWidget(form);
    form->show();
    // Called for its effect, not its result: it brings out the error marks that the screenshot
    // should show.
    form->validate();
    ScreenTest::saveScreenshot(shotName(QStringLiteral("address_block")));

    // The lookup's loading layer over the form.
    auto* message = new QLabel(QStringLiteral("Procurando CEP"));
    // The layer is built by hand, so the picture does not depend on catching a running lookup at
    // the right moment.
    auto* overlay = new LoadWidget(true, message, false, &window());
    // The overlay is in no layout, so it has to be given the window's size explicitly.
    overlay->setGeometry(window().rect());
    overlay->show();
    ScreenTest::saveScreenshot(shotName(QStringLiteral("address_lookup")));
    delete overlay;
}

// The test runs once for each of the two sizes and saves two pictures each time.
INSTANTIATE_TEST_SUITE_P(Sizes, AddressLooksTest, ::testing::Values(ScreenTest::kLandscape, ScreenTest::kPortrait));
