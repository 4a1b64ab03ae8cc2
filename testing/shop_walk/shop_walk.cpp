// A new shop from nothing, through the running program's screens only: the built program on an
// empty data folder against the stand-ins of the outside services, driven by its screen driver
// the way the shop's people would, from "Ativar conta" to a closed cash register; then killed
// and started again on the same folder for a second day of tables, a card charged on the
// payment hub's POS, a PIX paid at the digital account, and a sale on a customer's account whose
// late instalment is then received with interest and fine. Apart, two installations of a shop
// converge through the centralised base. Only the final checks read the database files.

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTest>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QThread>
#include <cmath>
#include <functional>
#include <sqlite3.h>
#include <memory>

#include "app/modules/estoque/submodules/nota_fiscal_compra/testdata/nfe_proc_fornecedor.h"
#include "testing/barcode_reader.h"
#include "testing/screen_driver_client.h"
#include "testing/stand_ins/stand_ins_settings.h"
#include "testing/temp_folder.h"

namespace {

constexpr int kStandInsMs = 60000;
constexpr const char* kMotivoCancelamento = "Operação cancelada pelo cliente";
// Waits that cross the network to a stand-in, or start the program.
constexpr int kSlowMs = 30000;
// What one installation writes reaches another on their sync cycles (every 20 s each), on a
// loaded machine later.
constexpr int kSyncMs = 150000;
// How long a screen opened anew is given to show what it read, before it is left and opened
// again.
constexpr int kLookMs = 3000;

// The database file, read once the program is gone.
class Database {
public:
    explicit Database(const QString& path) {
        if (sqlite3_open_v2(path.toUtf8().constData(), &db_, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << "cannot open " << path.toStdString();
        }
    }
    ~Database() { sqlite3_close(db_); }
    // The first column of the first row as text; empty when there is none.
    std::string text(const char* sql) const {
        sqlite3_stmt* statement = nullptr;
        std::string value;
        if (sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << sql << ": " << sqlite3_errmsg(db_);
        } else if (sqlite3_step(statement) == SQLITE_ROW) {
            const unsigned char* column = sqlite3_column_text(statement, 0);
            if (column) value = reinterpret_cast<const char*>(column);
        }
        sqlite3_finalize(statement);
        return value;
    }

private:
    sqlite3* db_ = nullptr;
};

class ShopWalk : public ::testing::Test {
protected:
    void SetUp() override {
        QDir().mkpath(prints());
        standIns_.start(qEnvironmentVariable("OSKEL_WALK_STAND_INS"), {prints()});
        settings_ = standInsSettingsOf(standIns_, kStandInsMs);
        ASSERT_FALSE(settings_.isEmpty()) << "the stand-ins did not start";
    }
    void TearDown() override {
        second_.reset();
        program_.reset();
        standIns_.closeWriteChannel();
        // The stand-ins end by themselves once their input closes; a sanitizer's report on what
        // the walk made them do ends them with its own code.
        ASSERT_TRUE(standIns_.waitForFinished(kStandInsMs)) << "the stand-ins did not end";
        EXPECT_EQ(standIns_.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(standIns_.exitCode(), 0) << standIns_.readAllStandardError().toStdString();
    }

    QString prints() const { return folder_.file(QStringLiteral("impressoes")); }
    QString data() const { return folder_.file(QStringLiteral("data")); }
    QString setting(const char* name) const { return settings_.value(QString::fromLatin1(name)); }

    // The program as a shop's try runs it, on `dataFolder`: only the stand-ins' settings and
    // throw-away secrets. Its driver's socket, its errors and its pictures go to `socketFolder`.
    std::unique_ptr<DrivenProgram> launch(const QString& dataFolder, const QString& socketFolder) const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const QString& name : environment.keys()) {
            if (name.startsWith(QLatin1String("OSKEL_"))) environment.remove(name);
        }
        for (auto it = settings_.cbegin(); it != settings_.cend(); ++it) {
            if (it.key().startsWith(QLatin1String("OSKEL_"))) environment.insert(it.key(), it.value());
        }
        const QList<std::pair<const char*, const char*>> secrets = {
            {"OSKEL_SECRET_KEY", "5f0c2a9e7b3d4c1f8e6a2b9d0c7e4f13"},
            {"OSKEL_SECRET_IV", "9a3c5e71"},
            {"OSKEL_LOCAL_KEY_SECRET", "3b8e1f6a9c2d7e4b0a5f8c1d6e9b2a7f4c0d3e8a1b6f9c2d"},
            {"OSKEL_PUBLIC_API_TOKEN_SECRET", "c4e9a1f7b2d8e3c6a0f5b9d2e7c1a8f4"},
            {"OSKEL_APLICATIVO_VINCULADO_AES_KEY", "7d2f9b4e1a6c8e3f0b5d9a2c7e4f1b8a"},
            {"OSKEL_APLICATIVO_VINCULADO_AES_IV", "e1b7c3a9f5d2e8b4"},
            {"OSKEL_MENU_DIGITAL_DOMINIO", "menu-digital.invalid"},
            {"OSKEL_CATALOGO_ONLINE_DOMINIO", "catalogo-online.invalid"},
            {"OSKEL_FENMAR_URL", "https://fenmar.invalid/"},
        };
        for (const auto& [name, value] : secrets) environment.insert(QString::fromLatin1(name), QString::fromLatin1(value));
        environment.insert(QStringLiteral("OSKEL_DATA_DIR"), dataFolder);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        QDir().mkpath(socketFolder);
        return std::make_unique<DrivenProgram>(qEnvironmentVariable("OSKEL_WALK_PROGRAM"), environment, socketFolder);
    }

    void startProgram() {
        program_.reset();
        program_ = launch(data(), folder_.path());
    }

    // Runs one step of the walk on the (first) program; a failure names it, shows what the
    // screen showed and keeps a picture of it.
    bool step(const QString& name, const std::function<void(DrivenProgram&)>& actions) {
        return stepOn(*program_, name, actions);
    }

    bool stepOn(DrivenProgram& program, const QString& name, const std::function<void(DrivenProgram&)>& actions) {
        ++steps_;
        try {
            actions(program);
            return true;
        } catch (const DrivenProgram::Refused& refused) {
            // The program saves its pictures in its socket's folder only; this one outlives it,
            // named apart from those of the walks run beside this one.
            const QString file = QStringLiteral("shop_walk_%1_%2.png")
                                     .arg(QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name()))
                                     .arg(steps_, 2, 10, QLatin1Char('0'));
            const QString taken = program.screenshot(file);
            const QString picture = screenshotPath(file);
            QFile::remove(picture);
            const bool saved = !taken.isEmpty() && QFile::copy(taken, picture);
            ADD_FAILURE() << "step \"" << name.toStdString() << "\" failed: " << refused.what() << "\nOn screen:\n  "
                          << (refused.texts.isEmpty() ? program.texts() : refused.texts).join(QStringLiteral("\n  ")).toStdString()
                          << "\n" << (saved ? "Screenshot: " + picture.toStdString() : std::string("No screenshot"))
                          << "\nThe program's output:\n" << programOutput(program).toStdString();
            return false;
        }
    }

    // The account activated with the test company's CNPJ and the code e-mailed to it.
    void activate(DrivenProgram& p) const {
        p.click(QStringLiteral("Btn ativar conta"));
        p.type(QStringLiteral("TextForm CPF/CNPJ"), setting("TEST_COMPANY_CNPJ"));
        p.click(QStringLiteral("Btn ativar conta cpf/cnpj"));
        for (const QChar digit : setting("TEST_COMPANY_EMAIL_CODE")) {
            p.click(QStringLiteral("btn teclado ") + digit, kSlowMs);
        }
    }

    // A new shop on the first program, as its first run walks it: the account activated, NF-e
    // in homologation, the company's data and its operator logged in.
    bool openShop() {
        return step(QStringLiteral("Ativar conta"), [&](DrivenProgram& p) {
            activate(p);
            p.waitText(QStringLiteral("Configuração da nota fiscal"), kSlowMs);
        }) && step(QStringLiteral("NF-e settings in homologation"), [&](DrivenProgram& p) {
            // Turning emission on takes the company's certificate from the maker's copy.
            p.click(QStringLiteral("Habilitar emissão de notas"));
            p.waitContains(QStringLiteral(":") + setting("TEST_COMPANY_CNPJ"), kSlowMs);
            p.choose(QStringLiteral("QR Code"), QStringLiteral("Versão 2.0"));
            p.type(QStringLiteral("Id CSC"), QStringLiteral("1"), true);
            p.type(QStringLiteral("CSC"), QStringLiteral("CSC-LOJA-NOVA-0001"), true);
            p.type(QStringLiteral("Série NFC-e"), QStringLiteral("1"), true);
            p.clickWithin(QStringLiteral("Checkbox"), QStringLiteral("Ambiente de homologação"));
            // The reason a cancelled NFC-e gives SEFAZ: the new shop's default.
            p.send(DrivenProgram::Json{{"do", "read"}, {"key", "Motivo de cancelamento"}, {"text", kMotivoCancelamento}});
            p.clickText(QStringLiteral("Continuar"));
            p.waitText(QStringLiteral("Dados da empresa"), kSlowMs);
        }) && step(QStringLiteral("Company data"), [&](DrivenProgram& p) {
            p.click(QStringLiteral("Varejo em geral"));
            p.type(QStringLiteral("IE"), QStringLiteral("110042490114"));
            p.type(QStringLiteral("Cep"), setting("TEST_CEP"));
            // The postcode fills the street, district and city.
            p.waitText(QStringLiteral("Praça da Sé"), kSlowMs);
            p.type(QStringLiteral("Número"), QStringLiteral("100"));
            p.clickText(QStringLiteral("Continuar"));
            p.waitText(QStringLiteral("Habilitar controle de usuários"), kSlowMs);
        }) && step(QStringLiteral("Operator created and logged in"), [&](DrivenProgram& p) {
            p.click(QStringLiteral("Habilitar controle de usuários"));
            p.type(QStringLiteral("Nome-Operador"), QStringLiteral("Ana Caixa"));
            p.type(QStringLiteral("Login-Operador"), QStringLiteral("ana"));
            p.type(QStringLiteral("Senha-Operador"), QStringLiteral("senha123"));
            p.type(QStringLiteral("Confirmar senha - Operador"), QStringLiteral("senha123"));
            p.clickText(QStringLiteral("Continuar"));
            p.waitText(QStringLiteral("Ana Caixa"), kSlowMs);
        });
    }

    // The shop's operator logs in on the login screen.
    static void logIn(DrivenProgram& p) {
        p.waitText(QStringLiteral("ana"), kSlowMs);
        p.type(QStringLiteral("CampoSenhaFormField"), QStringLiteral("senha123"));
        p.click(QStringLiteral("btn entrar"));
        p.waitText(QStringLiteral("Ana Caixa"), kSlowMs);
    }

    // Another installation's records show on a screen when it is opened after they came: the
    // screen is opened with `open`, given kLookMs to show `target`, left with `leave` and opened
    // again, until it shows it or kSyncMs have passed.
    static void waitAcrossVisits(DrivenProgram& p, const DrivenProgram::Json& target, const std::function<void()>& open,
                                 const std::function<void()>& leave) {
        DrivenProgram::Json look = target;
        look["do"] = "wait";
        look["timeout"] = kLookMs;
        QDeadlineTimer deadline(kSyncMs);
        while (true) {
            open();
            try {
                p.send(look);
                return;
            } catch (const DrivenProgram::Refused& refused) {
                if (deadline.hasExpired()) {
                    throw DrivenProgram::Refused("not shown within the sync's time: " + target.dump(), refused.texts);
                }
            }
            leave();
        }
    }

    // Picks `row` on the selection page a search field of a form opens, titled `title`.
    static void choose(DrivenProgram& p, const QString& field, const QString& title, const QString& row) {
        p.click(field);
        p.send(DrivenProgram::Json{{"do", "wait"}, {"key", "AppBarTitle"}, {"text", title.toStdString()}});
        p.clickText(row);
        p.send(DrivenProgram::Json{{"do", "wait"}, {"key", "AppBarTitle"}, {"text", "Produto"}});
        p.send(DrivenProgram::Json{{"do", "wait"}, {"key", field.toStdString()}, {"text", row.toStdString()}});
    }

    // Picks the group on its selection page; a group of several subgroups asks for one next.
    static void chooseGroup(DrivenProgram& p, const QString& group, const QString& subgroup) {
        p.click(QStringLiteral("Busca widget grupo"));
        p.send(DrivenProgram::Json{{"do", "wait"}, {"key", "AppBarTitle"}, {"text", "Grupos e subgrupos"}});
        p.clickText(group);
        p.clickText(subgroup);
        p.send(DrivenProgram::Json{{"do", "wait"}, {"key", "Busca widget subgrupo"}, {"text", subgroup.toStdString()}});
    }

    // The tax codes a document needs, typed on the form's fiscal section.
    static void setTaxCodes(DrivenProgram& p, const QString& ncm, const QString& cest) {
        const QList<std::tuple<const char*, const char*, const char*, QString>> codes = {
            {"Busca widget ncm", "Código NCM", "EditarNcmDialog", ncm},
            {"Busca widget cest", "Código CEST", "EditarCestDialog", cest},
        };
        for (const auto& [field, label, dialog, code] : codes) {
            p.click(QString::fromUtf8(field));
            p.waitKey(QString::fromUtf8(dialog));
            p.type(QString::fromUtf8(label), code);
            p.click(QStringLiteral("btn confirmar"));
            p.waitKeyGone(QString::fromUtf8(dialog));
            p.send(DrivenProgram::Json{{"do", "wait"}, {"key", field}, {"text", code.toStdString()}});
        }
    }

    // From the dashboard, the shop's online catalogue given `subdominio` on its identification
    // page and switched on (the centralised base is active), the sub-domain published on the
    // catalogue platform's stand-in; back on the dashboard.
    static void switchOnlineCatalogueOn(DrivenProgram& p, const QString& subdominio) {
        p.click(QStringLiteral("BtnConfig"));
        p.clickText(QStringLiteral("Catálogo Online"), kSlowMs);
        p.waitKey(QStringLiteral("CatalogoOnlinePage"));
        p.click(QStringLiteral("Identificação"), kSlowMs);
        p.waitKey(QStringLiteral("IdentificacaoPage"));
        p.type(QStringLiteral("TextFieldSubdominio"), subdominio, true);
        p.send(DrivenProgram::Json{{"do", "wait"}, {"key", "SubdominioEstado"}, {"contains", "Disponível"}, {"timeout", kSlowMs}});
        p.click(QStringLiteral("Salvar"));
        p.waitKeyGone(QStringLiteral("IdentificacaoPage"), kSlowMs);
        const std::string endereco = "https://" + subdominio.toStdString() + ".catalogo-online.invalid";
        p.send(DrivenProgram::Json{{"do", "wait"}, {"key", "SubdominioEndereco"}, {"text", endereco}});
        p.send(DrivenProgram::Json{{"do", "wait"}, {"key", "Habilitar"}, {"checked", false}});
        p.click(QStringLiteral("Habilitar"));
        p.send(DrivenProgram::Json{{"do", "wait"}, {"key", "Habilitar"}, {"checked", true}, {"timeout", kSlowMs}});
        p.waitKeyGone(QStringLiteral("LoadingDialog"), kSlowMs);
        p.send(DrivenProgram::Json{{"do", "wait"}, {"key", "SubdominioEndereco"}, {"text", endereco}});
        p.click(QStringLiteral("AppBarBack"));
        p.waitKeyGone(QStringLiteral("CatalogoOnlinePage"), kSlowMs);
        p.click(QStringLiteral("AppBarBack"));
        p.waitKey(QStringLiteral("BtnCaixa"), kSlowMs);
    }

    // The counter's menu, on whichever of its layouts the window's shape chose.
    static void openCounterMenu(DrivenProgram& p) {
        p.click(p.isShown(QStringLiteral("BtnMenuPdvPortrait")) ? QStringLiteral("BtnMenuPdvPortrait")
                                                                : QStringLiteral("BtnMenuPdvLandScape"));
        p.waitKey(QStringLiteral("MenuLateralRoute"));
    }

    // The counter left through its menu, for the page that opened it, showing `next`.
    static void leaveCounter(DrivenProgram& p, const QString& next) {
        openCounterMenu(p);
        p.click(QStringLiteral("MenuLateral Sair"));
        p.waitKey(next, kSlowMs);
    }

    // One of the payment page's actions: on its own button on a wide page, under its options on
    // a narrow one.
    static void paymentPageAction(DrivenProgram& p, const QString& action) {
        if (p.isShown(QStringLiteral("Btn OPCOES"))) {
            p.click(QStringLiteral("Btn OPCOES"));
            p.clickWithin(QStringLiteral("Menu ") + action, QStringLiteral("PopupMenu"));
        } else {
            p.click(QStringLiteral("Btn ") + action);
        }
    }

    // Table 1 opened from the tables' page, shown `status`.
    static void openTable1(DrivenProgram& p, const char* status) {
        p.send(DrivenProgram::Json{{"do", "click"}, {"key", "GridMesasComandas"}, {"text", "1"}, {"timeout", kSlowMs}});
        p.send(DrivenProgram::Json{{"do", "wait"}, {"key", "AppBarTitle"}, {"text", "Mesa 1"}, {"timeout", kSlowMs}});
        p.send(DrivenProgram::Json{{"do", "wait"}, {"key", "StatusMesaComandaBadge"}, {"text", status}, {"timeout", kSlowMs}});
    }

    // A sale's menu: beside its summary on a wide window, behind its button on a narrow one.
    static void openSaleMenu(DrivenProgram& p) {
        p.waitKey(QStringLiteral("ValorTotal"), kSlowMs);
        if (!p.isShown(QStringLiteral("Menu Cancelar nota fiscal"))) p.click(QStringLiteral("BtnMenu"));
        p.waitKey(QStringLiteral("Menu Cancelar nota fiscal"));
    }

    // An amount in cents as the screens show it.
    static std::string reais(qint64 centavos) {
        return QStringLiteral("R$ %1,%2").arg(centavos / 100).arg(centavos % 100, 2, 10, QLatin1Char('0')).toStdString();
    }

    // Types an amount on a dialog's keypad, digit by digit.
    static void keypad(DrivenProgram& p, const QString& digits) {
        for (const QChar digit : digits) p.click(QStringLiteral("btn teclado ") + digit);
    }

    // The register opened from the dashboard with `digits` typed on its keypad, shown as `amount`.
    static void openCashRegister(DrivenProgram& p, const QString& digits, const char* amount) {
        p.click(QStringLiteral("BtnCaixa"));
        p.waitKey(QStringLiteral("AberturaCaixaDialog"));
        keypad(p, digits);
        p.send(DrivenProgram::Json{{"do", "wait"}, {"key", "Valor Abertura"}, {"text", amount}});
        p.click(QStringLiteral("Btn Confirmar"));
        p.waitKeyGone(QStringLiteral("AberturaCaixaDialog"), kSlowMs);
        p.waitKey(QStringLiteral("pdv pagamento button"));
    }

    // The register's totals from the counter's menu, each shown, and the register closed.
    static void closeCashRegister(DrivenProgram& p, const QList<const char*>& totals, const char* total) {
        p.click(QStringLiteral("BtnTotaisCaixa"));
        p.waitKey(QStringLiteral("Btn Fechar caixa"), kSlowMs);
        for (const char* value : totals) p.waitText(QString::fromUtf8(value));
        p.send(DrivenProgram::Json{{"do", "wait"}, {"key", "Valor Total"}, {"text", total}});
        p.click(QStringLiteral("Btn Fechar caixa"));
        p.click(QStringLiteral("Btn Confirmar fechamento"));
        p.waitKeyGone(QStringLiteral("ConfirmDialogRoute"));
        p.waitText(QStringLiteral("Caixa fechado"), kSlowMs);
        p.click(QStringLiteral("btn fechar step"), kSlowMs);
        p.waitKeyGone(QStringLiteral("StepperLoadingDialog"));
    }

    // The NFC-e of a sale being finished goes to SEFAZ's homologation, as the operator confirms.
    static void confirmHomologation(DrivenProgram& p) {
        p.waitText(QStringLiteral("NFC-e será transmitida em ambiente de homologação."));
        p.clickWithin(QStringLiteral("Btn Confirmar"), QStringLiteral("DialogConfirmarHomologacao"));
    }

    // A sale finished on its payment page with no CPF on its NFC-e.
    static void finishWithoutCpf(DrivenProgram& p) {
        p.click(QStringLiteral("Btn Finalizar"));
        p.waitKey(QStringLiteral("InformarCpfCnpjNotaDialog"));
        p.clickWithin(QStringLiteral("Btn Confirmar"), QStringLiteral("InformarCpfCnpjNotaDialog"));
        p.waitKeyGone(QStringLiteral("InformarCpfCnpjNotaDialog"));
        confirmHomologation(p);
    }

    // The counter shows the sale just finished (its NFC-e authorised) as the last one.
    static void expectSold(DrivenProgram& p, const char* total) {
        p.send(DrivenProgram::Json{{"do", "wait"}, {"key", "Ultima venda total"}, {"text", total}, {"timeout", kSlowMs}});
        p.waitKeyGone(QStringLiteral("StepperFinalizarNegociacaoDialog"), kSlowMs);
    }

    // One product on the counter's grid put in the sale, which then shows `subtotal`, and the
    // payment page opened.
    static void sellAtTheCounter(DrivenProgram& p, const QString& product, const char* subtotal) {
        p.clickText(product, kSlowMs);
        // A narrow counter keeps the sale's lines on a tab of their own.
        if (p.isShown(QStringLiteral("Aba Resumo"))) p.click(QStringLiteral("Aba Resumo"));
        p.send(DrivenProgram::Json{{"do", "wait"}, {"key", "pdv_valor_subtotal_widget"}, {"text", subtotal}});
        p.click(QStringLiteral("pdv pagamento button"));
        p.waitKey(QStringLiteral("Btn Finalizar"));
    }

    // The rest of the sale in cash, `digits` handed over on the keypad, giving back `change`.
    static void payInCash(DrivenProgram& p, const QString& digits, const char* change) {
        p.click(QStringLiteral("Btn Dinheiro"));
        p.waitKey(QStringLiteral("InformarValorFormaPagamentoDialog"));
        keypad(p, digits);
        p.click(QStringLiteral("Btn Confirmar"));
        p.waitKeyGone(QStringLiteral("InformarValorFormaPagamentoDialog"));
        p.send(DrivenProgram::Json{{"do", "wait"}, {"key", "Troco"}, {"text", change}});
    }

    // The access key a printed receipt's QR code carries: the receipts are pictures the printer
    // stand-in keeps, read back with zxing.
    QString accessKeyOnAReceipt(DrivenProgram& p) {
        const QDir folder(prints());
        static const QRegularExpression key(QStringLiteral("(\\d{44})"));
        QString found;
        const auto scan = [&] {
            for (const QString& name : folder.entryList({QStringLiteral("comprovante-*.png")}, QDir::Files, QDir::Name)) {
                for (const CodigoLido& codigo : lerCodigos(QImage(folder.filePath(name)))) {
                    const QRegularExpressionMatch match = key.match(codigo.texto);
                    if (codigo.formato == QLatin1String("QRCode") && match.hasMatch()) found = match.captured(1);
                }
            }
            return !found.isEmpty();
        };
        if (!QTest::qWaitFor(scan, kSlowMs)) throw DrivenProgram::Refused("no receipt with a document's QR code was printed", p.texts());
        return found;
    }

    // Waits until the receipt printer has printed `count` jobs; the last one's picture.
    QImage expectPrinted(DrivenProgram& p, int count, const QString& what) {
        const QDir folder(prints());
        const auto printed = [&] { return folder.entryList({QStringLiteral("comprovante-*.png")}, QDir::Files, QDir::Name); };
        if (!QTest::qWaitFor([&] { return printed().size() >= count; }, kSlowMs)) {
            throw DrivenProgram::Refused("the printer did not print " + what.toStdString(), p.texts());
        }
        return QImage(folder.filePath(printed().constLast()));
    }

    // The end of what the program wrote, without the offscreen platform's notes on what it
    // cannot do.
    static QString programOutput(DrivenProgram& program) {
        QStringList lines = program.output().split(u'\n');
        lines.removeIf([](const QString& line) { return line.startsWith(QLatin1String("This plugin does not support")); });
        return lines.mid(std::max<qsizetype>(0, lines.size() - 30)).join(u'\n');
    }

    static QString screenshotPath(const QString& name) {
        QString folder = qEnvironmentVariable("OSKEL_SCREENSHOT_DIR");
        if (folder.isEmpty()) folder = QDir::tempPath();
        QDir().mkpath(folder);
        return QDir(folder).filePath(name);
    }

    TempFolder folder_;
    QProcess standIns_;
    QMap<QString, QString> settings_;
    std::unique_ptr<DrivenProgram> program_;
    // A second installation of the shop, on a data folder of its own.
    std::unique_ptr<DrivenProgram> second_;
    int steps_ = 0;
};

// The driver answers what it cannot do, and stays up: a command of the wrong shape, or a picture
// that would land outside the test's folder.
TEST_F(ShopWalk, TheScreenDriverRefusesMalformedCommandsAndPicturesOutsideItsFolder) {
    ASSERT_NO_THROW(startProgram());
    using Json = DrivenProgram::Json;
    const QList<Json> refused = {
        Json("not a command"),
        Json::array({1, 2}),
        Json{{"do", "wait"}, {"key", "Btn ativar conta"}, {"timeout", "soon"}},
        Json{{"do", "click"}, {"key", "Btn ativar conta"}, {"double", "yes"}},
        Json{{"do", "wait"}, {"key", "Btn ativar conta"}, {"checked", 1}},
        Json{{"do", "shot"}, {"name", "../fora.png"}},
        Json{{"do", "shot"}, {"name", (QDir::tempPath() + QStringLiteral("/fora.png")).toStdString()}},
        Json{{"do", "shot"}, {"name", "pasta/fora.png"}},
        Json{{"do", "shot"}, {"name", ".png"}},
        Json{{"do", "shot"}, {"name", "fora.txt"}},
        Json{{"do", "shot"}},
    };
    for (const Json& command : refused) EXPECT_THROW(program_->send(command), DrivenProgram::Refused) << command.dump();
    EXPECT_FALSE(QFile::exists(QDir(folder_.path()).filePath(QStringLiteral("../fora.png"))));
    EXPECT_FALSE(QFile::exists(QDir::temp().filePath(QStringLiteral("fora.png"))));
    // Still up, and the welcome page drawn in the test's folder.
    EXPECT_NO_THROW(program_->waitKey(QStringLiteral("Btn ativar conta")));
    const QString picture = program_->screenshot(QStringLiteral("boas-vindas.png"));
    EXPECT_EQ(picture, folder_.file(QStringLiteral("boas-vindas.png")));
    EXPECT_FALSE(QImage(picture).isNull());
}

// A click on a page under a dialog waits for the dialog to close, as the operator's would: Qt
// drops what reaches a window a dialog blocks, and the driver had answered such a click done.
TEST_F(ShopWalk, TheScreenDriverActsOnAPageOnlyOnceNoDialogStandsOverIt) {
    ASSERT_NO_THROW(startProgram());
    if (!step(QStringLiteral("A dialog over the e-mail code's keypad"), [&](DrivenProgram& p) {
        p.click(QStringLiteral("Btn ativar conta"));
        p.type(QStringLiteral("TextForm CPF/CNPJ"), setting("TEST_COMPANY_CNPJ"));
        p.click(QStringLiteral("Btn ativar conta cpf/cnpj"));
        p.click(QStringLiteral("Btn trocar email"), kSlowMs);
        p.waitKey(QStringLiteral("TrocarEmailDialog"));
    })) return;
    EXPECT_THROW(program_->click(QStringLiteral("btn teclado 1"), 1000), DrivenProgram::Refused)
        << "the keypad is under the dialog";
    if (!step(QStringLiteral("The dialog closed, the keypad takes the click"), [](DrivenProgram& p) {
        // The dialog's own field takes the keys.
        p.keys(QStringLiteral("TextForm novo email"), QStringLiteral("Esc"));
        p.waitKeyGone(QStringLiteral("TrocarEmailDialog"));
        p.click(QStringLiteral("btn teclado 1"));
        p.send(DrivenProgram::Json{{"do", "wait"}, {"key", "Codigo 1"}, {"text", "1"}});
    })) return;
}

TEST_F(ShopWalk, FromAnEmptyFolderToAClosedCashRegisterAndASecondDayAfterAKill) {
    ASSERT_NO_THROW(startProgram());

    if (!openShop()) return;

    if (!step(QStringLiteral("Network printer and its test page"), [&](DrivenProgram& p) {
        const QString address = setting("TEST_PRINTER_ADDRESS");
        p.click(QStringLiteral("BtnConfig"));
        p.clickText(QStringLiteral("Impressora"));
        p.click(QStringLiteral("Habilitar impressão"));
        p.click(QStringLiteral("Impressão via rede"));
        p.type(QStringLiteral("Servidor"), address.section(u':', 0, 0));
        p.type(QStringLiteral("Porta"), address.section(u':', 1));
        p.click(QStringLiteral("Imprimir teste"));
        expectPrinted(p, 1, QStringLiteral("the test page"));
        p.click(QStringLiteral("Salvar"));
        p.waitText(QStringLiteral("Configurações"), kSlowMs);
    })) return;

    if (!step(QStringLiteral("Checkout scale on its port"), [&](DrivenProgram& p) {
        p.clickText(QStringLiteral("Balança de checkout"));
        p.click(QStringLiteral("Habilitar"));
        p.choose(QStringLiteral("Modelo"), QStringLiteral("Toledo"));
        // Pseudo-terminals are never listed: the port is typed.
        p.click(QStringLiteral("Não encontrei a porta de comunicação da minha balança"));
        p.click(QStringLiteral("Informar a porta manualmente"));
        p.type(QStringLiteral("Porta manual"), setting("TEST_SCALE_PORT"));
        p.click(QStringLiteral("btn confirmar"));
        p.waitKeyGone(QStringLiteral("Porta manual"));
        p.choose(QStringLiteral("Velocidade de comunicação (baud rates)"), QStringLiteral("9600"));
        p.click(QStringLiteral("Testar comunicação"));
        p.waitText(QStringLiteral("Comunicação realizada com sucesso! Peso: 1.5"), kSlowMs);
        p.click(QStringLiteral("btn ok success"));
        p.click(QStringLiteral("Salvar"));
        p.waitKeyGone(QStringLiteral("BalancaCheckoutConfigPage"), kSlowMs);
    })) return;

    if (!step(QStringLiteral("A group with its subgroups"), [&](DrivenProgram& p) {
        p.clickText(QStringLiteral("Grupos e subgrupos"));
        p.click(QStringLiteral("FAB"));
        p.type(QStringLiteral("Descrição"), QStringLiteral("Padaria"));
        for (const QString& subgrupo : {QStringLiteral("Pães"), QStringLiteral("Lanches")}) {
            p.click(QStringLiteral("Adicionar subgrupo"));
            p.type(QStringLiteral("Descrição do subgrupo"), subgrupo);
            p.click(QStringLiteral("ADICIONAR"));
            p.waitKeyGone(QStringLiteral("AdicionarSubgrupoDialog"));
        }
        p.click(QStringLiteral("Salvar"));
        p.waitKeyGone(QStringLiteral("ProdGrupoCadastroPage"), kSlowMs);
        p.waitText(QStringLiteral("Padaria"));
        p.click(QStringLiteral("AppBarBack"));
    })) return;

    if (!step(QStringLiteral("A unit weighed at the counter"), [&](DrivenProgram& p) {
        p.clickText(QStringLiteral("Unidades"));
        p.click(QStringLiteral("FAB"));
        p.type(QStringLiteral("Descrição"), QStringLiteral("GRANEL"));
        p.type(QStringLiteral("Casas decimais"), QStringLiteral("3"), true);
        // A unit of decimals is weighed unless told otherwise.
        if (!p.isChecked(QStringLiteral("Pesar no caixa"))) p.click(QStringLiteral("Pesar no caixa"));
        p.send(DrivenProgram::Json{{"do", "wait"}, {"key", "Pesar no caixa"}, {"checked", true}});
        p.click(QStringLiteral("Salvar"));
        p.waitKeyGone(QStringLiteral("ProdUnidadeCadastroPage"), kSlowMs);
        p.waitText(QStringLiteral("GRANEL"));
        p.click(QStringLiteral("AppBarBack"));
        p.click(QStringLiteral("AppBarBack"));
    })) return;

    if (!step(QStringLiteral("A product imported by its barcode"), [&](DrivenProgram& p) {
        p.click(QStringLiteral("BtnProdutos"));
        p.click(QStringLiteral("FAB"));
        p.waitKey(QStringLiteral("ProdutoCadastroPage"));
        // The form's one-time tour points at the import, a moment after the form first shows.
        p.click(QStringLiteral("TourGuiado"));
        p.waitKeyGone(QStringLiteral("TourGuiado"));
        p.click(QStringLiteral("Btn cadastro automatico produto"));
        p.type(QStringLiteral("TextForm codigo barras cadastro automatico"), setting("TEST_PRODUTO_COM_FOTO"));
        p.click(QStringLiteral("Btn buscar produto"));
        p.click(QStringLiteral("Btn utilizar dados"), kSlowMs);
        p.waitKeyGone(QStringLiteral("CadastroAutomaticoProdutoDialog"));
        p.waitText(QStringLiteral("Leite condensado 395g"));
        p.type(QStringLiteral("TextForm preco venda"), QStringLiteral("750"), true);
        p.click(QStringLiteral("Salvar"));
        p.waitKeyGone(QStringLiteral("ProdutoCadastroPage"), kSlowMs);
        p.waitText(QStringLiteral("Leite condensado 395g"));
    })) return;

    if (!step(QStringLiteral("A product weighed at the counter"), [&](DrivenProgram& p) {
        p.click(QStringLiteral("FAB"));
        p.waitKey(QStringLiteral("ProdutoCadastroPage"));
        p.type(QStringLiteral("TextForm descricao"), QStringLiteral("Pão francês"));
        choose(p, QStringLiteral("Busca widget unidade"), QStringLiteral("Unidades"), QStringLiteral("GRANEL"));
        chooseGroup(p, QStringLiteral("Padaria"), QStringLiteral("Pães"));
        p.type(QStringLiteral("TextForm preco venda"), QStringLiteral("1590"), true);
        setTaxCodes(p, QStringLiteral("19059090"), QStringLiteral("1706200"));
        p.click(QStringLiteral("Salvar"));
        p.waitKeyGone(QStringLiteral("ProdutoCadastroPage"), kSlowMs);
        p.waitText(QStringLiteral("Pão francês"));
    })) return;

    if (!step(QStringLiteral("A product with add-ons"), [&](DrivenProgram& p) {
        p.click(QStringLiteral("FAB"));
        p.waitKey(QStringLiteral("ProdutoCadastroPage"));
        p.type(QStringLiteral("TextForm descricao"), QStringLiteral("Sanduíche natural"));
        chooseGroup(p, QStringLiteral("Padaria"), QStringLiteral("Lanches"));
        p.type(QStringLiteral("TextForm preco venda"), QStringLiteral("1800"), true);
        setTaxCodes(p, QStringLiteral("19059090"), QStringLiteral("1706200"));
        p.click(QStringLiteral("Complementos do subgrupo"));
        p.click(QStringLiteral("Btn adicionar complemento"));
        p.type(QStringLiteral("TextForm nome complemento"), QStringLiteral("Adicionais"));
        p.click(QStringLiteral("Tipo Outro"));
        p.click(QStringLiteral("Btn confirma"));
        p.waitKeyGone(QStringLiteral("AdicionarComplementoDialog"));
        p.clickText(QStringLiteral("Adicionar item ao complemento"));
        p.waitKey(QStringLiteral("AdicionarItemComplementoDialog"));
        p.type(QStringLiteral("TextForm descricao"), QStringLiteral("Queijo extra"));
        p.type(QStringLiteral("TextForm preco"), QStringLiteral("300"), true);
        p.click(QStringLiteral("Btn confirmar"));
        p.waitKeyGone(QStringLiteral("AdicionarItemComplementoDialog"));
        p.waitKey(QStringLiteral("Item complemento Queijo extra"));
        p.click(QStringLiteral("Salvar"));
        p.waitKeyGone(QStringLiteral("ProdutoCadastroPage"), kSlowMs);
        p.waitText(QStringLiteral("Sanduíche natural"));
        // The list comes back searching; its search closes first, then the list.
        p.click(QStringLiteral("Btn limpar busca"));
        p.click(QStringLiteral("AppBarBack"));
        p.waitKey(QStringLiteral("BtnCaixa"));
    })) return;

    if (!step(QStringLiteral("A supplier's NF-e imported from its XML, and its stock entry opened"), [&](DrivenProgram& p) {
        const QString arquivo = folder_.write(QStringLiteral("NFe_fornecedor.XML"), kNfeProcFornecedor);
        p.click(QStringLiteral("BtnEstoque"));
        p.click(QStringLiteral("BtnNotasFiscais"));
        p.waitText(QStringLiteral("Nenhuma nota encontrada."), kSlowMs);
        p.click(QStringLiteral("BtnImportarXml"));
        p.waitKey(QStringLiteral("FilePickerDialog"));
        p.type(QStringLiteral("fileNameEdit"), arquivo, true);
        p.keys(QStringLiteral("fileNameEdit"), QStringLiteral("Return"));
        p.waitText(QStringLiteral("XML importado com sucesso!"), kSlowMs);
        p.click(QStringLiteral("BtnFazerEntrada"));
        p.waitKeyGone(QStringLiteral("XmlImportadoDialog"));
        p.waitKey(QStringLiteral("ListaProdutosNotaFiscal"), kSlowMs);
    })) return;

    if (!step(QStringLiteral("Its lines tied to products or registered from them"), [&](DrivenProgram& p) {
        // A wide window shows the card beside the lines; a narrow one opens it as a dialog, which
        // closes once the line is tied.
        const auto abrirLinha = [&p](const QString& linha) {
            p.clickText(linha);
            p.waitText(QStringLiteral("Item selecionado:"));
        };
        // The line whose GTIN the shop's product already carries comes tied to it: 45 boxes of
        // 12 arrived.
        if (!p.isShown(QStringLiteral("FieldQtdRecebida"))) p.clickText(QStringLiteral("Leite condensado 395g"));
        p.type(QStringLiteral("FieldQtdRecebida"), QStringLiteral("540"), true);
        p.click(QStringLiteral("BtnSalvarProduto"));
        p.waitKeyGone(QStringLiteral("BtnSalvarProduto"), kSlowMs);
        abrirLinha(QStringLiteral("Biscoito recheado 140 g"));
        p.click(QStringLiteral("BtnSelecionarProdutoCadastrado"));
        p.clickText(QStringLiteral("Sanduíche natural"), kSlowMs);
        p.waitKeyGone(QStringLiteral("BtnSelecionarProdutoCadastrado"), kSlowMs);
        abrirLinha(QStringLiteral("Água mineral 5 L"));
        p.click(QStringLiteral("BtnCadastrarProduto"));
        p.send(DrivenProgram::Json{{"do", "wait"}, {"key", "FieldDescricaoProduto"}, {"text", "Água mineral 5 L"}});
        // The shop has two groups, so none is taken for it; the unit is the line's own.
        p.click(QStringLiteral("FieldGrupoProduto"));
        p.send(DrivenProgram::Json{{"do", "wait"}, {"key", "AppBarTitle"}, {"text", "Grupos e subgrupos"}});
        p.clickText(QStringLiteral("Padaria"));
        p.clickText(QStringLiteral("Lanches"));
        p.send(DrivenProgram::Json{{"do", "wait"}, {"key", "FieldSubgrupoProduto"}, {"text", "Lanches"}});
        p.send(DrivenProgram::Json{{"do", "wait"}, {"key", "FieldUnidadeVenda"}, {"text", "UN"}});
        p.click(QStringLiteral("BtnSalvarProduto"));
        p.waitKeyGone(QStringLiteral("BtnSalvarProduto"), kSlowMs);
    })) return;

    if (!step(QStringLiteral("The entry through cost management and the fiscal classification, finished"), [&](DrivenProgram& p) {
        p.click(QStringLiteral("BtnGerenciaCustos"));
        p.waitKey(QStringLiteral("GerenciaCustoPage"), kSlowMs);
        p.click(QStringLiteral("BtnContinuarGerenciaCusto"));
        // The product registered from its line has no margin yet: the page asks first.
        p.waitContains(QStringLiteral("Existe produto com margem menor ou igual a zero."));
        p.clickText(QStringLiteral("CONTINUAR"));
        p.waitKey(QStringLiteral("ClassificacaoFiscalEntradaPage"), kSlowMs);
        p.click(QStringLiteral("BtnFinalizar"));
        p.waitKeyGone(QStringLiteral("GerenciaCustoPage"), kSlowMs);
        p.waitKey(QStringLiteral("BtnImportarXml"), kSlowMs);
        p.click(QStringLiteral("AppBarBack"));
        p.waitKey(QStringLiteral("BtnNotasFiscais"));
        p.click(QStringLiteral("AppBarBack"));
        p.waitKey(QStringLiteral("BtnCaixa"));
    })) return;

    if (!step(QStringLiteral("A first stock count of the shop's products, finalised"), [&](DrivenProgram& p) {
        p.click(QStringLiteral("BtnEstoque"));
        p.click(QStringLiteral("BtnBalancoEstoque"));
        p.waitText(QStringLiteral("Nenhum registro encontrado."), kSlowMs);
        p.click(QStringLiteral("BtnAdicionarBalanco"));
        p.waitKey(QStringLiteral("ProdGrupoSelecionarPage"));
        p.click(QStringLiteral("Confirmar"));
        p.waitKeyGone(QStringLiteral("ProdGrupoSelecionarPage"), kSlowMs);
        // Each quantity typed before the product, as a reader's prefix; Enter in the field picks
        // the product, and Enter once no field has the focus adds it.
        const QList<std::pair<QString, QString>> contagem = {{QStringLiteral("2*"), setting("TEST_PRODUTO_COM_FOTO")},
                                                             {QStringLiteral("3*"), QStringLiteral("Pão francês")},
                                                             {QStringLiteral("4*"), QStringLiteral("Sanduíche natural")}};
        for (const auto& [quantidade, produto] : contagem) {
            p.type(QStringLiteral("Campo produto balanco"), quantidade);
            p.type(QStringLiteral("Campo produto balanco"), produto, true);
            p.keys(QStringLiteral("Campo produto balanco"), QStringLiteral("Return"));
            p.keys(QStringLiteral("AdicionarItemBalancoEstoqueWidget"), QStringLiteral("Return"));
        }
        p.waitText(QStringLiteral("Leite condensado 395g"));
        p.waitText(QStringLiteral("Sanduíche natural"));
        p.click(QStringLiteral("BtnContinuarBalanco"));
        // The water the entry brought in holds stock and was not counted: it keeps its stock.
        p.waitKey(QStringLiteral("BtnPularSemContagem"), kSlowMs);
        p.click(QStringLiteral("BtnPularSemContagem"));
        p.waitKey(QStringLiteral("BalancoEstoqueQuebraPage"), kSlowMs);
        p.click(QStringLiteral("BtnFinalizarBalanco"));
        p.click(QStringLiteral("btn confirmar"));
        p.click(QStringLiteral("btn ok success"), kSlowMs);
        p.waitText(QStringLiteral("Grupos: Todos os grupos selecionados"), kSlowMs);
        p.click(QStringLiteral("AppBarBack"));
        p.waitKey(QStringLiteral("BtnBalancoEstoque"));
        p.click(QStringLiteral("AppBarBack"));
        p.waitKey(QStringLiteral("BtnCaixa"));
    })) return;

    if (!step(QStringLiteral("Cash register opened with R$ 100,00"), [&](DrivenProgram& p) {
        openCashRegister(p, QStringLiteral("10000"), "R$ 100,00");
    })) return;

    if (!step(QStringLiteral("A sale of the three, the bread from the scale"), [&](DrivenProgram& p) {
        p.clickText(QStringLiteral("Pão francês"));
        p.waitKey(QStringLiteral("PesandoProdutoDialog"));
        p.waitKeyGone(QStringLiteral("PesandoProdutoDialog"), kSlowMs);
        p.clickText(QStringLiteral("Leite condensado 395g"));
        p.clickText(QStringLiteral("Sanduíche natural"));
        // A narrow counter keeps the sale's lines on a tab of their own.
        if (p.isShown(QStringLiteral("Aba Resumo"))) p.click(QStringLiteral("Aba Resumo"));
        // 1,500 kg at R$ 15,90, R$ 7,50 and R$ 18,00.
        p.send(DrivenProgram::Json{{"do", "wait"}, {"key", "pdv_valor_subtotal_widget"}, {"text", "R$ 49,35"}});
    })) return;

    if (!step(QStringLiteral("A discount, card and cash with change, the customer's CPF"), [&](DrivenProgram& p) {
        p.click(QStringLiteral("pdv pagamento button"));
        p.waitKey(QStringLiteral("Btn Finalizar"));
        paymentPageAction(p, QStringLiteral("Desconto na venda"));
        p.type(QStringLiteral("input real"), QStringLiteral("435"), true);
        p.send(DrivenProgram::Json{{"do", "wait"}, {"key", "Desconto total"}, {"text", "R$ 45,00"}});
        p.click(QStringLiteral("Btn Confirmar"));
        p.waitKeyGone(QStringLiteral("DescontoDialog"));
        p.send(DrivenProgram::Json{{"do", "wait"}, {"key", "pdv_valor_total_widget"}, {"text", "R$ 45,00"}});
        // R$ 20,00 on the debit card, typed on the counter as the card machine charged it.
        p.click(QStringLiteral("Btn Cartão"));
        p.click(QStringLiteral("Btn cartao D"));
        p.waitKeyGone(QStringLiteral("CreditoOuDebitoDialog"));
        p.click(QStringLiteral("Valor pagamento 0"));
        // The row's menu is a popup window of its own, shown by the window system: on a loaded
        // machine with a real display it has come later than the default wait.
        p.send(DrivenProgram::Json{{"do", "click"}, {"text", "Alterar valor"}, {"within", "PopupMenu"}, {"timeout", kSlowMs}});
        p.waitKey(QStringLiteral("InformarValorFormaPagamentoDialog"));
        keypad(p, QStringLiteral("2000"));
        p.click(QStringLiteral("Btn Confirmar"));
        p.waitKeyGone(QStringLiteral("InformarValorFormaPagamentoDialog"));
        // The rest in cash, paid with a R$ 50,00 note.
        payInCash(p, QStringLiteral("5000"), "R$ 25,00");
        p.click(QStringLiteral("Btn Finalizar"));
        p.waitKey(QStringLiteral("InformarCpfCnpjNotaDialog"));
        p.type(QStringLiteral("TextForm CPF/CNPJ"), QStringLiteral("52998224725"));
        p.click(QStringLiteral("Btn Confirmar"));
        p.waitKeyGone(QStringLiteral("InformarCpfCnpjNotaDialog"));
    })) return;

    if (!step(QStringLiteral("NFC-e authorised in homologation"), [&](DrivenProgram& p) {
        confirmHomologation(p);
        p.waitKey(QStringLiteral("StepperFinalizarNegociacaoDialog"), kSlowMs);
        p.waitKeyGone(QStringLiteral("StepperFinalizarNegociacaoDialog"), kSlowMs);
    })) return;

    QString chave;
    if (!step(QStringLiteral("The receipt printed with the document's QR code"), [&](DrivenProgram& p) {
        chave = accessKeyOnAReceipt(p);
    })) return;

    if (!step(QStringLiteral("A withdrawal (Sangria)"), [&](DrivenProgram& p) {
        openCounterMenu(p);
        p.click(QStringLiteral("MenuLateral Sangria"));
        p.waitKey(QStringLiteral("SangriaSuprimentoDialog"));
        // R$ 100,00 opened and R$ 25,00 kept of the R$ 50,00 note (R$ 25,00 went back as change).
        p.send(DrivenProgram::Json{{"do", "wait"}, {"key", "Valor Disponivel"}, {"text", "R$ 125,00"}});
        keypad(p, QStringLiteral("3000"));
        p.click(QStringLiteral("Btn Confirmar"));
        p.waitKey(QStringLiteral("ObservationDialog"));
        p.clickWithin(QStringLiteral("btn confirmar"), QStringLiteral("ObservationDialog"));
        p.waitKeyGone(QStringLiteral("SangriaSuprimentoDialog"), kSlowMs);
    })) return;

    if (!step(QStringLiteral("The sale found in the listing and its NFC-e cancelled"), [&](DrivenProgram& p) {
        p.click(QStringLiteral("MenuLateral Buscar negociações"));
        p.send(DrivenProgram::Json{{"do", "click"}, {"contains", "Nº 001.1"}});
        openSaleMenu(p);
        p.click(QStringLiteral("Menu Cancelar nota fiscal"));
        p.waitText(QStringLiteral("Cancelar NFC-e?"));
        p.clickWithin(QStringLiteral("btn confirmar"), QStringLiteral("ConfirmDialogRoute"));
        p.waitKeyGone(QStringLiteral("ConfirmDialogRoute"));
        // With the settings' reason for cancelling; a cancelled document can be issued anew.
        p.send(DrivenProgram::Json{{"do", "wait"}, {"key", "Menu Cancelar nota fiscal"}, {"enabled", false}, {"timeout", kSlowMs}});
        p.send(DrivenProgram::Json{{"do", "wait"}, {"key", "Menu Emitir nota fiscal"}, {"enabled", true}});
        if (p.isShown(QStringLiteral("BtnFecharMenu"))) p.click(QStringLiteral("BtnFecharMenu"));
        p.click(QStringLiteral("AppBarBack"));
        p.waitKeyGone(QStringLiteral("/pdv/pdv_venda_resumo"));
        p.click(QStringLiteral("AppBarBack"));
        p.waitKeyGone(QStringLiteral("/pdv/buscar/"));
    })) return;

    if (!step(QStringLiteral("The month's XML exported for the accountant"), [&](DrivenProgram& p) {
        // The counter's menu is still open from the sale's search.
        p.click(QStringLiteral("MenuLateral Sair"));
        p.click(QStringLiteral("BtnRelatorios"), kSlowMs);
        p.clickText(QStringLiteral("Exportar XML das notas fiscais"), kSlowMs);
        // From the month's first day (Home on the calendar) to today, as the pickers open on it.
        for (const char* campo : {"Inicial", "Final"}) {
            p.click(QString::fromLatin1(campo));
            p.waitKey(QStringLiteral("DatePickerDialog"));
            if (QByteArray(campo) == "Inicial") p.keys(QStringLiteral("Calendario"), QStringLiteral("Home"));
            p.click(QStringLiteral("btn ok data"));
            p.waitKeyGone(QStringLiteral("DatePickerDialog"));
        }
        p.click(QStringLiteral("BtnExportar"));
        p.click(QStringLiteral("Compartilhar"), kSlowMs);
        p.waitKey(QStringLiteral("FilePickerDialog"));
        const QString destino = folder_.file(QStringLiteral("contador.zip"));
        p.type(QStringLiteral("fileNameEdit"), destino, true);
        p.keys(QStringLiteral("fileNameEdit"), QStringLiteral("Return"));
        p.waitText(QStringLiteral("Arquivo salvo com sucesso."), kSlowMs);
        // The sale's NFC-e, cancelled before, with its cancellation event beside it.
        QProcess unzip;
        unzip.start(QStringLiteral("unzip"), {QStringLiteral("-Z1"), destino});
        ASSERT_TRUE(unzip.waitForFinished());
        const QStringList entradas = QString::fromUtf8(unzip.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        ASSERT_EQ(entradas.size(), 3) << entradas.join(u' ').toStdString();
        EXPECT_EQ(entradas.at(0), QStringLiteral("DocumentosCancelados/NFCe/"));
        EXPECT_TRUE(entradas.at(1).endsWith(QStringLiteral("-can.xml"))) << entradas.at(1).toStdString();
        EXPECT_EQ(entradas.at(2), entradas.at(1).chopped(8) + QStringLiteral(".xml"));
        p.click(QStringLiteral("AppBarBack"));
        p.click(QStringLiteral("AppBarBack"));
        p.click(QStringLiteral("BtnCaixa"));
        p.waitKey(QStringLiteral("pdv pagamento button"), kSlowMs);
        openCounterMenu(p);
    })) return;

    if (!step(QStringLiteral("The cash register closed"), [&](DrivenProgram& p) {
        // Dinheiro: R$ 100,00 opened, R$ 25,00 of the sale kept in cash, R$ 30,00 withdrawn;
        // Suprimento, Sangria, the card's R$ 20,00. Cancelling the document left the sale standing.
        closeCashRegister(p, {"R$ 95,00", "R$ 100,00", "-R$ 30,00", "R$ 20,00"}, "R$ 115,00");
    })) return;

    // A power cut: nothing gets to close the database.
    program_->kill();
    ASSERT_NO_THROW(startProgram());

    if (!step(QStringLiteral("After a kill: the operator logs in"), logIn)) return;

    if (!step(QStringLiteral("After a kill: the closed register and the sale with its cancelled NFC-e"), [&](DrivenProgram& p) {
        p.click(QStringLiteral("BtnCaixa"));
        // The counter asks for a new opening: the last one was closed.
        p.waitKey(QStringLiteral("AberturaCaixaDialog"), kSlowMs);
        p.clickText(QStringLiteral("CANCELAR"));
        p.waitKeyGone(QStringLiteral("AberturaCaixaDialog"));
        p.waitText(QStringLiteral("Caixa fechado"));
        openCounterMenu(p);
        p.click(QStringLiteral("MenuLateral Buscar negociações"));
        p.send(DrivenProgram::Json{{"do", "click"}, {"contains", "Nº 001.1"}, {"timeout", kSlowMs}});
        p.send(DrivenProgram::Json{{"do", "wait"}, {"key", "ClienteDocumento"}, {"text", "CPF/CNPJ: 529.982.247-25"}});
        p.send(DrivenProgram::Json{{"do", "wait"}, {"key", "CardNotaFiscal Numero"}, {"text", "1/1"}});
        p.send(DrivenProgram::Json{{"do", "wait"}, {"key", "ValorTotal"}, {"text", "R$ 45,00"}});
        openSaleMenu(p);
        p.send(DrivenProgram::Json{{"do", "wait"}, {"key", "Menu Cancelar nota fiscal"}, {"enabled", false}});
        p.send(DrivenProgram::Json{{"do", "wait"}, {"key", "Menu Emitir nota fiscal"}, {"enabled", true}});
    })) return;
    program_->kill();

    // What the screens showed is what the file holds, whole.
    {
    Database db(folder_.file(QStringLiteral("data/databases/oskel_db.db")));
    EXPECT_EQ(db.text("PRAGMA integrity_check"), "ok");
    EXPECT_EQ(db.text("SELECT COUNT(*) FROM venda WHERE data_hora_deletado IS NULL"), "1");
    EXPECT_EQ(db.text("SELECT printf('%.2f|%.2f|%s', valor_total, desconto_reais, cpf_nota_fiscal) FROM venda"),
              "45.00|4.35|529.982.247-25");
    EXPECT_EQ(db.text("SELECT n.chave_acesso FROM venda v JOIN nota_fiscal n ON n.id_nota_fiscal = v.id_nota_fiscal"),
              chave.toStdString())
        << "the receipt's QR code carries the sale's document";
    EXPECT_EQ(db.text("SELECT protocolo_autorizacao IS NOT NULL AND protocolo_cancelamento IS NOT NULL FROM nota_fiscal"), "1")
        << "authorised, then cancelled";
    EXPECT_EQ(db.text("SELECT instr(CAST(xml_enviado_cancelamento AS TEXT), 'cancelada pelo cliente</xJust>') > 0 "
                      "FROM nota_fiscal"),
              "1")
        << "the cancellation carries the settings' reason";
    EXPECT_EQ(db.text("SELECT COUNT(*) FROM fechamento_caixa WHERE data_fechamento IS NULL"), "0");
    EXPECT_EQ(db.text("SELECT COUNT(*) FROM fechamento_caixa"), "1");
    EXPECT_EQ(db.text("SELECT status FROM balanco_estoque"), "1") << "the first stock count is finished";
    EXPECT_EQ(db.text("SELECT group_concat(linha, ', ') FROM (SELECT printf('%s=%g', p.descricao, i.qtd_estoque) AS linha "
                      "FROM balanco_estoque_item i JOIN produto p ON p.id_produto = i.id_produto ORDER BY p.descricao)"),
              "Leite condensado 395g=2, Pão francês=3, Sanduíche natural=4");
    EXPECT_EQ(db.text("SELECT printf('%d|%s', situacao, chave_acesso) FROM nota_fiscal_compra"),
              "3|35260511222333000181550010000045611000045614")
        << "the supplier's NF-e with its stock entry made";
    EXPECT_EQ(db.text("SELECT group_concat(printf('%s|%g', p.descricao, a.qtd_ajuste), ';') FROM ("
                      "SELECT * FROM prod_ajuste_estoque WHERE id_entrada IS NOT NULL ORDER BY qtd_ajuste) a "
                      "JOIN produto p ON p.id_produto = a.id_produto"),
              "Sanduíche natural|0.58;Água mineral 5 L|12;Leite condensado 395g|540")
        << "the entry brought each line's units into stock";
    EXPECT_EQ(db.text("SELECT group_concat(printf('%s|%g', p.descricao, pf.quantidade_produto), ';') FROM ("
                      "SELECT * FROM produto_fornecedor WHERE data_hora_deletado IS NULL ORDER BY codigo_produto_fornecedor) pf "
                      "JOIN produto p ON p.id_produto = pf.id_produto"),
              "Água mineral 5 L|6;Sanduíche natural|1;Leite condensado 395g|12")
        << "each of the invoice's lines tied to its product by the supplier's link";
    EXPECT_EQ(db.text("SELECT g.descricao || '|' || s.descricao FROM produto p JOIN prod_grupo g ON g.id_prod_grupo = p.id_prod_grupo "
                      "JOIN prod_subgrupo s ON s.id_prod_subgrupo = p.id_prod_subgrupo WHERE p.descricao = 'Água mineral 5 L'"),
              "Padaria|Lanches")
        << "the product registered from the line, in the group chosen for it";
    }

    // The next day the till is switched on again, and the shop takes on tables and the
    // payment services.
    ASSERT_NO_THROW(startProgram());
    if (!step(QStringLiteral("Second day: the operator logs in"), logIn)) return;

    if (!step(QStringLiteral("Tables and a service fee of 10%"), [&](DrivenProgram& p) {
        p.click(QStringLiteral("BtnConfig"));
        p.clickText(QStringLiteral("Mesas e comandas"));
        p.waitKey(QStringLiteral("ConfigMesasComandasPage"));
        p.click(QStringLiteral("Habilitar"));
        p.send(DrivenProgram::Json{{"do", "wait"}, {"key", "Radio Mesas"}, {"checked", true}, {"enabled", true}});
        p.click(QStringLiteral("Configurar taxas de serviço"));
        p.waitKey(QStringLiteral("ConfigTaxaServicoBuscaPage"));
        p.click(QStringLiteral("FAB"));
        p.waitKey(QStringLiteral("ConfigTaxaServicoCadastroPage"));
        p.type(QStringLiteral("Nome"), QStringLiteral("Serviço"));
        p.send(DrivenProgram::Json{{"do", "wait"}, {"key", "Percentual"}, {"checked", true}});
        p.type(QStringLiteral("Valor"), QStringLiteral("1000"), true);
        p.send(DrivenProgram::Json{{"do", "wait"}, {"key", "Valor"}, {"text", "10,00"}});
        p.click(QStringLiteral("Salvar"));
        p.waitKeyGone(QStringLiteral("ConfigTaxaServicoCadastroPage"), kSlowMs);
        p.waitText(QStringLiteral("Serviço"));
        p.click(QStringLiteral("AppBarBack"));
        p.click(QStringLiteral("Configurar mesas"));
        p.waitKey(QStringLiteral("MesaConfigPage"));
        p.click(QStringLiteral("Adicionar mesas"));
        p.waitKey(QStringLiteral("RangeMesasComandasDialog"));
        p.type(QStringLiteral("Final"), QStringLiteral("4"), true);
        p.click(QStringLiteral("btn confirmar faixa"));
        p.waitKeyGone(QStringLiteral("RangeMesasComandasDialog"));
        p.send(DrivenProgram::Json{{"do", "wait"}, {"key", "Remover mesas"}});
        p.click(QStringLiteral("Salvar"));
        p.waitKeyGone(QStringLiteral("MesaConfigPage"), kSlowMs);
        p.click(QStringLiteral("Salvar"));
        p.waitKeyGone(QStringLiteral("ConfigMesasComandasPage"), kSlowMs);
    })) return;

    if (!step(QStringLiteral("A delivery fee registered"), [&](DrivenProgram& p) {
        p.clickText(QStringLiteral("Taxas de entrega"));
        p.waitKey(QStringLiteral("TaxaDeliveryBuscaPage"));
        p.click(QStringLiteral("FAB"));
        p.waitKey(QStringLiteral("TaxaDeliveryCadastroPage"));
        p.type(QStringLiteral("Nome"), QStringLiteral("Centro"));
        p.type(QStringLiteral("Valor"), QStringLiteral("500"), true);
        p.send(DrivenProgram::Json{{"do", "wait"}, {"key", "Valor"}, {"text", "5,00"}});
        p.click(QStringLiteral("Salvar"));
        p.waitKeyGone(QStringLiteral("TaxaDeliveryCadastroPage"), kSlowMs);
        p.waitText(QStringLiteral("Centro"));
        p.click(QStringLiteral("AppBarBack"));
        p.waitText(QStringLiteral("Configurações"), kSlowMs);
    })) return;

    if (!step(QStringLiteral("A POS linked through the payment hub"), [&](DrivenProgram& p) {
        p.clickText(QStringLiteral("Pagamento Integrado"));
        p.waitKey(QStringLiteral("PagamentoIntegradoPOSPage"));
        p.click(QStringLiteral("Vincular POS"));
        p.waitKey(QStringLiteral("AdicionarNovoDispositivoDialog"));
        // The code the POS app shows; the hub's POS answers any code with its own name.
        p.type(QStringLiteral("Código de vinculação"), QStringLiteral("BALC01"));
        p.click(QStringLiteral("VINCULAR"));
        p.waitKey(QStringLiteral("NomearAplicativoConectadoDialog"), kSlowMs);
        p.send(DrivenProgram::Json{{"do", "wait"}, {"key", "Nome"}, {"text", "POS Balcão"}});
        p.click(QStringLiteral("SALVAR"));
        p.waitKeyGone(QStringLiteral("NomearAplicativoConectadoDialog"));
        p.waitText(QStringLiteral("POS Balcão"), kSlowMs);
        p.click(QStringLiteral("AppBarBack"));
        p.waitKeyGone(QStringLiteral("PagamentoIntegradoPOSPage"));
    })) return;

    if (!step(QStringLiteral("PIX at the counter through the digital account"), [&](DrivenProgram& p) {
        p.clickText(QStringLiteral("Pix PDV"));
        p.waitKey(QStringLiteral("PixPdvPage"));
        p.click(QStringLiteral("Habilitar"));
        p.click(QStringLiteral("Caixa"));
        p.type(QStringLiteral("chave-pix-cpfOuCnpj"), setting("TEST_COMPANY_CNPJ"));
        p.click(QStringLiteral("Usar dados da empresa"));
        p.send(DrivenProgram::Json{{"do", "wait"}, {"key", "Razão social"}, {"contains", "Mercado Exemplo"}});
        p.type(QStringLiteral("Nome do responsável"), QStringLiteral("Ana Caixa"));
        p.type(QStringLiteral("CPF do responsável"), QStringLiteral("52998224725"));
        p.click(QStringLiteral("Salvar"));
        p.waitKey(QStringLiteral("PixPdvConfirmarDadosDialog"));
        p.send(DrivenProgram::Json{{"do", "wait"}, {"key", "Confirmar Responsável"}, {"text", "Ana Caixa - 529.982.247-25"}});
        p.click(QStringLiteral("Btn confirmar dados pix"));
        // Saving signs the shop up at the digital account.
        p.waitKeyGone(QStringLiteral("PixPdvPage"), kSlowMs);
        p.click(QStringLiteral("AppBarBack"));
    })) return;

    if (!step(QStringLiteral("Second day: the register opened with R$ 50,00"), [&](DrivenProgram& p) {
        openCashRegister(p, QStringLiteral("5000"), "R$ 50,00");
    })) return;

    if (!step(QStringLiteral("A debit card charged on the POS through the hub"), [&](DrivenProgram& p) {
        sellAtTheCounter(p, QStringLiteral("Leite condensado 395g"), "R$ 7,50");
        p.click(QStringLiteral("Btn Cartão"));
        p.click(QStringLiteral("Btn cartao D"));
        p.waitKeyGone(QStringLiteral("CreditoOuDebitoDialog"));
        p.send(DrivenProgram::Json{{"do", "wait"}, {"key", "Descricao pagamento 0"}, {"text", "Cartão de débito"}});
        finishWithoutCpf(p);
        // The charge runs on the POS, which asks for the card and approves it.
        p.waitText(QStringLiteral("Pagamento 1/1 de R$ 7,50"), kSlowMs);
        expectSold(p, "R$ 7,50");
    })) return;

    if (!step(QStringLiteral("A PIX charge paid at the digital account"), [&](DrivenProgram& p) {
        sellAtTheCounter(p, QStringLiteral("Sanduíche natural"), "R$ 18,00");
        p.click(QStringLiteral("Btn Pix"));
        p.send(DrivenProgram::Json{{"do", "wait"}, {"key", "Descricao pagamento 0"}, {"text", "Pix"}});
        finishWithoutCpf(p);
        p.waitKey(QStringLiteral("QrCodePixContaDigitalDialog"), kSlowMs);
        p.send(DrivenProgram::Json{{"do", "wait"}, {"key", "PixContaDigitalValor"}, {"text", "R$ 18,00"}});
        // Pending on the account's first answers: the charge cannot be finished yet.
        p.send(DrivenProgram::Json{{"do", "wait"}, {"key", "btn proxima cobranca pix"}, {"enabled", false}});
        // Paid on a later one: the dialog counts down to finishing and closes by itself. The walk
        // lets it: a press racing the countdown on a busy machine would find the dialog gone.
        p.send(DrivenProgram::Json{{"do", "wait"}, {"key", "PixContaDigitalSituacao"}, {"contains", "Finalizando em"},
                                   {"timeout", kSlowMs}});
        p.waitKeyGone(QStringLiteral("QrCodePixContaDigitalDialog"), kSlowMs);
        expectSold(p, "R$ 18,00");
        leaveCounter(p, QStringLiteral("BtnMesasComandas"));
    })) return;

    // The shop sells on its customers' accounts: 3 % a month of interest and a 2 % fine, once
    // 5 days of grace have passed.
    if (!step(QStringLiteral("Crediário: interest, fine and grace days saved"), [&](DrivenProgram& p) {
        p.click(QStringLiteral("BtnConfig"));
        p.clickText(QStringLiteral("Crediário"));
        p.waitKey(QStringLiteral("FinanceiroConfigPage"), kSlowMs);
        // The form shows its fields before the settings are read, and the read overwrites what
        // was typed by then: the walk waits for it.
        p.send(DrivenProgram::Json{{"do", "wait"}, {"key", "Juros"}, {"text", "0,00"}, {"timeout", kSlowMs}});
        p.type(QStringLiteral("Juros"), QStringLiteral("300"), true);
        p.send(DrivenProgram::Json{{"do", "wait"}, {"key", "Juros"}, {"text", "3,00"}});
        p.type(QStringLiteral("Multa"), QStringLiteral("200"), true);
        p.send(DrivenProgram::Json{{"do", "wait"}, {"key", "Multa"}, {"text", "2,00"}});
        p.type(QStringLiteral("Dias de carência"), QStringLiteral("5"), true);
        p.click(QStringLiteral("Salvar"));
        p.waitKeyGone(QStringLiteral("FinanceiroConfigPage"), kSlowMs);
        p.click(QStringLiteral("AppBarBack"));
        p.waitKey(QStringLiteral("BtnCaixa"));
    })) return;

    // The instalment falls due a month from the sale; moved two months back on its calendar, it
    // is a month late when received.
    const QDate vencimento = QDate::currentDate().addMonths(1).addMonths(-1).addMonths(-1);
    if (!step(QStringLiteral("A sale on a new customer's account, its instalment due a month ago"), [&](DrivenProgram& p) {
        p.click(QStringLiteral("BtnCaixa"));
        p.waitKey(QStringLiteral("pdv pagamento button"), kSlowMs);
        sellAtTheCounter(p, QStringLiteral("Sanduíche natural"), "R$ 18,00");
        p.click(QStringLiteral("Btn Crediário"));
        p.send(DrivenProgram::Json{{"do", "wait"}, {"key", "Descricao pagamento 0"}, {"text", "Crediário 1 / 1"}});
        p.click(QStringLiteral("Valor pagamento 0"));
        p.send(DrivenProgram::Json{{"do", "click"}, {"text", "Alterar vencimento"}, {"within", "PopupMenu"}, {"timeout", kSlowMs}});
        p.waitKey(QStringLiteral("DatePickerDialog"));
        p.keys(QStringLiteral("qt_calendar_calendarview"), QStringLiteral("PgUp"));
        p.keys(QStringLiteral("qt_calendar_calendarview"), QStringLiteral("PgUp"));
        p.click(QStringLiteral("btn ok data"));
        p.waitKeyGone(QStringLiteral("DatePickerDialog"));
        p.waitText(vencimento.toString(QStringLiteral("dd/MM/yyyy")));
        // Store credit needs a registered customer: finishing asks for one, made on the spot.
        p.click(QStringLiteral("Btn Finalizar"));
        p.waitKey(QStringLiteral("ClienteBuscaPage"), kSlowMs);
        p.click(QStringLiteral("FAB"));
        p.waitKey(QStringLiteral("ClienteCadastroPage"));
        p.type(QStringLiteral("Nome"), QStringLiteral("Maria Fiado"));
        // Her CPF goes on the sale's NFC-e.
        p.type(QStringLiteral("CPF/CNPJ"), QStringLiteral("11144477735"));
        p.click(QStringLiteral("Salvar"));
        p.waitKeyGone(QStringLiteral("ClienteCadastroPage"), kSlowMs);
        p.clickText(QStringLiteral("Maria Fiado"), kSlowMs);
        p.waitKeyGone(QStringLiteral("ClienteBuscaPage"), kSlowMs);
        confirmHomologation(p);
        expectSold(p, "R$ 18,00");
    })) return;

    // A later sale at the counter takes the customer's late instalment, in cash: its R$ 18,00,
    // a 2 % fine of R$ 0,36 and 3 % a month of simple interest for each whole day since it fell
    // due.
    const qint64 dias = vencimento.daysTo(QDate::currentDate());
    const qint64 juros = std::llround(1800 * 0.03 * double(dias) / 30);
    const qint64 recebido = 1800 + 36 + juros;
    if (!step(QStringLiteral("The late instalment received in cash through Recebimentos"), [&](DrivenProgram& p) {
        openCounterMenu(p);
        p.click(QStringLiteral("MenuLateral Cliente"));
        p.waitKey(QStringLiteral("ClienteBuscaPage"), kSlowMs);
        p.clickText(QStringLiteral("Maria Fiado"));
        p.waitKeyGone(QStringLiteral("ClienteBuscaPage"), kSlowMs);
        // The menu stays open, on the customer chosen.
        p.send(DrivenProgram::Json{{"do", "wait"}, {"text", "Maria Fiado"}, {"within", "MenuLateralRoute"}});
        p.click(QStringLiteral("MenuLateral Recebimentos"));
        p.waitKey(QStringLiteral("RecebimentoPagamentoPage"), kSlowMs);
        p.waitKey(QStringLiteral("Vencido"), kSlowMs);
        p.click(QStringLiteral("Selecionar 001.4-1/1"));
        p.send(DrivenProgram::Json{{"do", "wait"}, {"key", "Juros"}, {"text", reais(juros)}});
        p.send(DrivenProgram::Json{{"do", "wait"}, {"key", "Multa"}, {"text", "R$ 0,36"}});
        p.send(DrivenProgram::Json{{"do", "wait"}, {"key", "Total"}, {"text", reais(recebido)}});
        p.click(QStringLiteral("Confirmar"));
        p.waitKeyGone(QStringLiteral("RecebimentoPagamentoPage"), kSlowMs);
        p.click(QStringLiteral("pdv pagamento button"));
        p.waitKey(QStringLiteral("Btn Finalizar"));
        p.send(DrivenProgram::Json{{"do", "wait"}, {"key", "pdv_valor_total_widget"}, {"text", reais(recebido)}});
        p.click(QStringLiteral("Btn Dinheiro"));
        p.waitKey(QStringLiteral("InformarValorFormaPagamentoDialog"));
        keypad(p, QStringLiteral("2000"));
        p.click(QStringLiteral("Btn Confirmar"));
        p.waitKeyGone(QStringLiteral("InformarValorFormaPagamentoDialog"));
        // Items alone carry an NFC-e: the receipt finishes without one.
        p.click(QStringLiteral("Btn Finalizar"));
        expectSold(p, reais(recebido).c_str());
        leaveCounter(p, QStringLiteral("BtnMesasComandas"));
    })) return;

    if (!step(QStringLiteral("Table 1 opened with two items"), [&](DrivenProgram& p) {
        p.click(QStringLiteral("BtnMesasComandas"));
        p.waitKey(QStringLiteral("MesasComandasPage"));
        openTable1(p, "Livre");
        p.clickText(QStringLiteral("Sanduíche natural"));
        p.clickText(QStringLiteral("Leite condensado 395g"));
        p.send(DrivenProgram::Json{{"do", "wait"}, {"key", "Badge Resumo"}, {"text", "2"}});
        p.click(QStringLiteral("pdv salvar atendimento button"));
        p.send(DrivenProgram::Json{{"do", "wait"}, {"key", "AppBarTitle"}, {"text", "Mesas"}, {"timeout", kSlowMs}});
    })) return;

    if (!step(QStringLiteral("Table 1's bill closed, its fee on it"), [&](DrivenProgram& p) {
        openTable1(p, "Ocupada");
        p.click(QStringLiteral("pdv pagamento button"));
        p.waitKey(QStringLiteral("Btn Finalizar"));
        // R$ 18,00 and R$ 7,50, and 10% of them.
        p.send(DrivenProgram::Json{{"do", "wait"}, {"key", "pdv_valor_subtotal_widget"}, {"text", "R$ 25,50"}});
        p.send(DrivenProgram::Json{{"do", "wait"}, {"key", "pdv_valor_taxas_widget"}, {"text", "R$ 2,55"}});
        p.send(DrivenProgram::Json{{"do", "wait"}, {"key", "pdv_valor_total_widget"}, {"text", "R$ 28,05"}});
        paymentPageAction(p, QStringLiteral("Fechar conta"));
        p.waitText(QStringLiteral("Enquanto o atendimento estiver fechado, nenhum item poderá ser inserido."));
        p.clickWithin(QStringLiteral("btn confirmar"), QStringLiteral("ConfirmDialogRoute"));
        p.send(DrivenProgram::Json{{"do", "wait"}, {"key", "AppBarTitle"}, {"text", "Mesas"}, {"timeout", kSlowMs}});
    })) return;

    if (!step(QStringLiteral("Table 1 paid in cash and free again"), [&](DrivenProgram& p) {
        openTable1(p, "Em Fechamento");
        p.click(QStringLiteral("pdv pagamento button"));
        p.waitKey(QStringLiteral("Btn Finalizar"));
        p.send(DrivenProgram::Json{{"do", "wait"}, {"key", "pdv_valor_total_widget"}, {"text", "R$ 28,05"}});
        payInCash(p, QStringLiteral("3000"), "R$ 1,95");
        finishWithoutCpf(p);
        p.waitKeyGone(QStringLiteral("StepperFinalizarNegociacaoDialog"), kSlowMs);
        p.send(DrivenProgram::Json{{"do", "wait"}, {"key", "AppBarTitle"}, {"text", "Mesas"}, {"timeout", kSlowMs}});
        openTable1(p, "Livre");
        leaveCounter(p, QStringLiteral("MesasComandasPage"));
        p.click(QStringLiteral("AppBarBack"));
    })) return;

    // A table's sale is no cash register: the register's operations are the counter's.
    if (!step(QStringLiteral("Second day: the cash register closed"), [&](DrivenProgram& p) {
        p.click(QStringLiteral("BtnCaixa"));
        p.waitKey(QStringLiteral("pdv pagamento button"), kSlowMs);
        openCounterMenu(p);
        // Dinheiro: R$ 50,00 opened, the table's R$ 28,05 and the instalment received; Suprimento;
        // the POS's debit card; the digital account's PIX and the customer's account, R$ 18,00 each.
        const std::string dinheiro = reais(5000 + 2805 + recebido);
        closeCashRegister(p, {dinheiro.c_str(), "R$ 50,00", "R$ 7,50", "R$ 18,00"},
                          reais(5000 + 2805 + recebido + 750 + 1800 + 1800).c_str());
    })) return;
    // The marketplace's portal hands out "AUTH-OK" for the user code; the account has two
    // merchants, and the shop is the first.
    if (!step(QStringLiteral("The marketplace account activated"), [&](DrivenProgram& p) {
        // From the closed register's totals, under the counter's menu, back to the dashboard.
        p.click(QStringLiteral("AppBarBack"));
        p.click(QStringLiteral("MenuLateral Sair"), kSlowMs);
        p.click(QStringLiteral("BtnConfig"), kSlowMs);
        p.clickText(QStringLiteral("iFood"), kSlowMs);
        p.waitKey(QStringLiteral("ConfiguracaoIFoodPage"), kSlowMs);
        p.click(QStringLiteral("Habilitar integração com o iFood"), kSlowMs);
        p.waitKey(QStringLiteral("IFoodAtivacaoDialog"));
        p.send(DrivenProgram::Json{{"do", "wait"}, {"key", "Btn concluir ativacao"}, {"enabled", true}, {"timeout", kSlowMs}});
        p.type(QStringLiteral("Código de ativação"), QStringLiteral("AUTH-OK"));
        p.click(QStringLiteral("Btn concluir ativacao"));
        p.waitKey(QStringLiteral("EscolhaRestauranteDialog"), kSlowMs);
        p.click(QStringLiteral("Restaurante merchant-aurora"));
        p.send(DrivenProgram::Json{{"do", "wait"}, {"key", "Titulo status iFood"}, {"contains", "iFood"}, {"timeout", kSlowMs}});
        p.send(DrivenProgram::Json{{"do", "wait"}, {"key", "Sincronizar cardápio"}, {"enabled", true}});
        // The tile shows before the save sequence has ended: the screen is left once it has.
        p.waitKeyGone(QStringLiteral("LoadingDialog"), kSlowMs);
        p.click(QStringLiteral("AppBarBack"));
        p.waitKeyGone(QStringLiteral("ConfiguracaoIFoodPage"), kSlowMs);
        p.click(QStringLiteral("AppBarBack"));
        p.waitKey(QStringLiteral("BtnDelivery"), kSlowMs);
    })) return;

    // A test order of the shop's condensed milk, taken in by the poller on its next pass (every
    // 30 s), waits on the board for the shop to confirm it.
    if (!step(QStringLiteral("A marketplace test order arriving on Delivery"), [&](DrivenProgram& p) {
        const std::string produto =
            Database(data() + QStringLiteral("/databases/oskel_db.db"))
                .text("SELECT id_produto FROM produto WHERE descricao = 'Leite condensado 395g' AND data_hora_deletado IS NULL");
        ASSERT_FALSE(produto.empty());
        standIns_.write(QByteArray("ifood-pedido ") + QByteArray::fromStdString(produto) + "\n");
        // Nothing turns this thread's loop to send it.
        ASSERT_TRUE(standIns_.waitForBytesWritten(kStandInsMs));
        p.click(QStringLiteral("BtnDelivery"));
        // The board paints its cards from the stored orders: the walk reads the store.
        QDeadlineTimer prazo(3 * kSlowMs);
        while (Database(data() + QStringLiteral("/databases/oskel_db.db"))
                       .text("SELECT COUNT(*) FROM venda WHERE delivery_ifood_id = 'pedido-try-1'") != "1") {
            ASSERT_FALSE(prazo.hasExpired()) << "the marketplace's order was not taken in";
            QThread::msleep(500);
        }
        p.click(QStringLiteral("AppBarBack"));
        p.waitKey(QStringLiteral("BtnCaixa"), kSlowMs);
    })) return;
    program_->kill();

    Database db(folder_.file(QStringLiteral("data/databases/oskel_db.db")));
    EXPECT_EQ(db.text("PRAGMA integrity_check"), "ok");
    EXPECT_EQ(db.text("SELECT printf('%s|%.2f|%s', delivery_ifood_id, valor_total, delivery_status) FROM venda "
                      "WHERE delivery_ifood_id IS NOT NULL"),
              "pedido-try-1|15.00|0")
        << "the marketplace's order stored once, waiting for confirmation";
    EXPECT_EQ(db.text("SELECT COUNT(*) FROM venda WHERE data_hora_deletado IS NULL AND delivery_ifood_id IS NULL"), "6");
    EXPECT_EQ(db.text("SELECT COUNT(*) FROM venda v JOIN nota_fiscal n ON n.id_nota_fiscal = v.id_nota_fiscal "
                      "WHERE n.protocolo_autorizacao IS NOT NULL"),
              "5")
        << "every sale of items with its NFC-e authorised";
    EXPECT_EQ(db.text("SELECT printf('%d|%.2f|%.2f|%d', tipo_juros, juros_percentual, multa_percentual, carencia) "
                      "FROM financeiro_config WHERE data_hora_deletado IS NULL"),
              "0|3.00|2.00|5")
        << "simple interest, as the page showed";
    EXPECT_EQ(db.text("SELECT printf('%s|%s|%.2f|%s|%s', COUNT(*), c.documento, c.valor, substr(c.vencimento, 1, 10), "
                      "n.protocolo_autorizacao IS NOT NULL) FROM conta_pagar_receber c "
                      "JOIN cliente k ON k.id_cliente = c.id_cliente JOIN venda v ON v.id_venda = c.id_venda "
                      "JOIN nota_fiscal n ON n.id_nota_fiscal = v.id_nota_fiscal "
                      "WHERE c.data_hora_deletado IS NULL AND k.nome = 'Maria Fiado'"),
              "1|001.4-1/1|18.00|" + vencimento.toString(Qt::ISODate).toStdString() + "|1")
        << "one receivable, due on the day the calendar was moved to, of a sale with its NFC-e";
    EXPECT_EQ(db.text("SELECT printf('%s|%.2f|%d|%d|%.2f|%.2f|%.2f|%.2f|%.2f|%.2f|%s', COUNT(*), r.valor, r.carencia, "
                      "r.tipo_juros, r.juros_percentual, r.juros_reais, r.multa_percentual, r.multa_reais, r.valor_liquido, "
                      "r.valor_liquidado, r.id_venda <> c.id_venda) FROM recebimento_pagamento r "
                      "JOIN conta_pagar_receber c ON c.id_conta_pagar_receber = r.id_conta_pagar_receber "
                      "WHERE r.data_hora_deletado IS NULL"),
              "1|18.00|5|0|3.00|" + QString::number(juros / 100.0, 'f', 2).toStdString() + "|2.00|0.36|" +
                  QString::number(recebido / 100.0, 'f', 2).toStdString() + "|" +
                  QString::number(recebido / 100.0, 'f', 2).toStdString() + "|1")
        << "the instalment received once, on a sale of its own, with the settings' interest and fine";
    EXPECT_EQ(db.text("SELECT printf('%.2f|%s', v.valor_total, v.id_nota_fiscal IS NULL) FROM venda v "
                      "JOIN recebimento_pagamento r ON r.id_venda = v.id_venda"),
              QString::number(recebido / 100.0, 'f', 2).toStdString() + "|1")
        << "the receipt's sale, without an NFC-e";
    EXPECT_EQ(db.text("SELECT printf('%s|%.2f|%s|%.2f', a.identificador, v.valor_total, t.nome, t.valor_total) "
                      "FROM venda v JOIN venda_atendimento a ON a.id_venda = v.id_venda "
                      "JOIN venda_taxa_servico t ON t.id_venda = v.id_venda WHERE v.data_hora_finalizada IS NOT NULL"),
              "1|28.05|Serviço|2.55")
        << "table 1's sale finished with its fee";
    EXPECT_EQ(db.text("SELECT printf('%s|%s|%s|%s', f.bandeira_cartao, f.cnpj_instituicao, t.codigo_autorizacao, "
                      "t.serial_pagamento_integrado_aplicativo) FROM venda v "
                      "JOIN venda_forma_pagamento f ON f.id_venda = v.id_venda "
                      "JOIN venda_forma_pagamento_transacao t ON t.id_venda_forma_pagamento = f.id_venda_forma_pagamento "
                      "WHERE v.valor_total = 7.5"),
              "2|16501555000157|AUT101|POS-SERIAL-01")
        << "the card charged as the POS answered through the hub";
    EXPECT_EQ(db.text("SELECT printf('%s|%s|%s', f.nome_instituicao, t.id_fatura_conta_digital, t.nsu_transacao) FROM venda v "
                      "JOIN venda_forma_pagamento f ON f.id_venda = v.id_venda "
                      "JOIN venda_forma_pagamento_transacao t ON t.id_venda_forma_pagamento = f.id_venda_forma_pagamento "
                      "WHERE v.valor_total = 18"),
              "Banco Conta Digital S.A.|1001|E18236120202612281016s01001")
        << "the PIX paid at the digital account, with its end-to-end id";
    EXPECT_EQ(db.text("SELECT COUNT(*) FROM fechamento_caixa WHERE data_fechamento IS NULL"), "0");
    EXPECT_EQ(db.text("SELECT COUNT(*) FROM fechamento_caixa"), "2");
}

// Two installations of one shop, each on its data folder (so each its own device), meet at the
// centralised base's stand-in as scripts/try.sh --duas-instalacoes runs them: the first sends
// the shop's data and, syncing, switches its online catalogue on; the second joins and downloads
// it; then a product made on the first sells on the second, and the sale comes back to the first.
TEST_F(ShopWalk, TwoInstallationsOfTheShopConvergeThroughTheCentralisedBase) {
    ASSERT_NO_THROW(startProgram());
    if (!openShop()) return;

    if (!step(QStringLiteral("Sync switched on, the shop's data sent"), [&](DrivenProgram& p) {
        p.click(QStringLiteral("BtnConfig"));
        p.click(QStringLiteral("btn sincronizacao"));
        p.waitKey(QStringLiteral("SincronizacaoBaseCentralizadaPage"));
        p.click(QStringLiteral("btn switch sincronizacao"), kSlowMs);
        p.waitText(QStringLiteral("Ao continuar, os dados salvos neste dispositivo serão enviados para nuvem."), kSlowMs);
        p.clickWithin(QStringLiteral("btn confirmar"), QStringLiteral("ConfirmDialogRoute"));
        p.click(QStringLiteral("btn ok dialog carga inicial concluida"), kSlowMs);
        // Switching on logs the operator out.
        logIn(p);
    })) return;

    if (!step(QStringLiteral("The online catalogue switched on with its sub-domain"), [&](DrivenProgram& p) {
        switchOnlineCatalogueOn(p, QStringLiteral("padariadaana"));
    })) return;

    ASSERT_NO_THROW(second_ = launch(folder_.file(QStringLiteral("data-segunda")), folder_.file(QStringLiteral("segunda"))));
    if (!stepOn(*second_, QStringLiteral("The second installation joins the shop and downloads it"), [&](DrivenProgram& p) {
        activate(p);
        // The shop's operator came with its data.
        logIn(p);
    })) return;

    if (!stepOn(*second_, QStringLiteral("The second installation's NFC-e: its own series, in homologation"), [&](DrivenProgram& p) {
        // A device keeps its own series, numbers and environment: a joining one starts in production.
        p.click(QStringLiteral("BtnConfig"));
        p.clickText(QStringLiteral("Nota fiscal"));
        p.waitKey(QStringLiteral("NfeConfigPage"));
        p.type(QStringLiteral("Série NFC-e"), QStringLiteral("2"), true);
        p.clickWithin(QStringLiteral("Checkbox"), QStringLiteral("Ambiente de homologação"));
        p.send(DrivenProgram::Json{{"do", "wait"}, {"key", "Checkbox"}, {"within", "Ambiente de homologação"}, {"checked", true}});
        p.click(QStringLiteral("Salvar"));
        p.waitKeyGone(QStringLiteral("NfeConfigPage"), kSlowMs);
        p.click(QStringLiteral("AppBarBack"));
        p.waitKey(QStringLiteral("BtnCaixa"));
    })) return;

    if (!step(QStringLiteral("A product made on the first installation"), [&](DrivenProgram& p) {
        p.click(QStringLiteral("BtnProdutos"));
        p.click(QStringLiteral("FAB"));
        p.waitKey(QStringLiteral("ProdutoCadastroPage"));
        p.click(QStringLiteral("TourGuiado"));
        p.waitKeyGone(QStringLiteral("TourGuiado"));
        p.type(QStringLiteral("TextForm descricao"), QStringLiteral("Pão de queijo"));
        p.type(QStringLiteral("TextForm preco venda"), QStringLiteral("650"), true);
        setTaxCodes(p, QStringLiteral("19059090"), QStringLiteral("1706200"));
        p.click(QStringLiteral("Salvar"));
        p.waitKeyGone(QStringLiteral("ProdutoCadastroPage"), kSlowMs);
        p.waitText(QStringLiteral("Pão de queijo"));
        p.click(QStringLiteral("Btn limpar busca"));
        p.click(QStringLiteral("AppBarBack"));
        p.waitKey(QStringLiteral("BtnCaixa"));
    })) return;

    if (!stepOn(*second_, QStringLiteral("The product sells on the second installation"), [&](DrivenProgram& p) {
        // Joining opened no register: the cashier opens one with its amount. The counter reads the
        // products as it opens.
        openCashRegister(p, QStringLiteral("2000"), "R$ 20,00");
        leaveCounter(p, QStringLiteral("BtnCaixa"));
        waitAcrossVisits(
            p, DrivenProgram::Json{{"text", "Pão de queijo"}},
            [&] {
                p.click(QStringLiteral("BtnCaixa"));
                p.waitKey(QStringLiteral("pdv pagamento button"), kSlowMs);
            },
            [&] { leaveCounter(p, QStringLiteral("BtnCaixa")); });
        sellAtTheCounter(p, QStringLiteral("Pão de queijo"), "R$ 6,50");
        payInCash(p, QStringLiteral("1000"), "R$ 3,50");
        finishWithoutCpf(p);
        expectSold(p, "R$ 6,50");
    })) return;

    if (!step(QStringLiteral("The second installation's sale listed on the first"), [&](DrivenProgram& p) {
        // Switching sync on opened no register here either.
        openCashRegister(p, QStringLiteral("2000"), "R$ 20,00");
        // Numbered by the second device's code; the listing reads the sales as it opens.
        waitAcrossVisits(
            p, DrivenProgram::Json{{"contains", "Nº 002.1 | R$ 6,50"}},
            [&] {
                openCounterMenu(p);
                p.click(QStringLiteral("MenuLateral Buscar negociações"));
                p.waitKey(QStringLiteral("/pdv/buscar/"));
            },
            [&] {
                p.click(QStringLiteral("AppBarBack"));
                p.waitKeyGone(QStringLiteral("/pdv/buscar/"));
                p.clickWithin(QStringLiteral("Btn fechar"), QStringLiteral("MenuLateralRoute"));
                p.waitKeyGone(QStringLiteral("MenuLateralRoute"));
            });
    })) return;
    second_->kill();
    program_->kill();

    // Both files hold the one product and the one sale, with the same ids.
    Database primeira(folder_.file(QStringLiteral("data/databases/oskel_db.db")));
    Database segunda(folder_.file(QStringLiteral("data-segunda/databases/oskel_db.db")));
    const char* produto = "SELECT id_produto FROM produto WHERE descricao = 'Pão de queijo'";
    EXPECT_FALSE(primeira.text(produto).empty());
    EXPECT_EQ(segunda.text(produto), primeira.text(produto));
    const char* venda = "SELECT printf('%s|%s|%.2f|%s|%s', v.id_venda, v.id_dispositivo, v.valor_total, i.id_produto, "
                        "n.serie) FROM venda v JOIN venda_item i ON i.id_venda = v.id_venda "
                        "JOIN nota_fiscal n ON n.id_nota_fiscal = v.id_nota_fiscal WHERE n.protocolo_autorizacao IS NOT NULL";
    const std::string vendida = segunda.text(venda);
    EXPECT_EQ(vendida.substr(vendida.find('|') + 1),
              segunda.text("SELECT id_dispositivo FROM base_centralizada") + "|6.50|" + primeira.text(produto) + "|2")
        << "sold on the second device, its NFC-e authorised on its own series";
    EXPECT_EQ(primeira.text(venda), vendida);
    EXPECT_EQ(primeira.text("SELECT printf('%s|%d', subdominio, catalogo_habilitado) FROM config_catalogo "
                            "WHERE data_hora_deletado IS NULL"),
              "padariadaana|1")
        << "the online catalogue on, on the sub-domain the identification page saved";
}

}  // namespace
