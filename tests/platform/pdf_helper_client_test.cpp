/*
 * Drives PdfHelperClient from outside: a test writes a document, asks for its first page's header
 * or image, and expects an empty answer where the document or the helper fails. After failures,
 * expectReadsAGoodFile sends a sound document through the same client, which shows that the
 * failure did not outlast its own file. The later tests cover callers on several threads, shutting
 * down during a hanging read, and a helper that does not exist.
 */
#include "platform/pdf_helper_client.h"

#include "support/pdf_fixture.h"
#include "support/pdf_helper_faults.h"
#include "support/png_fixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <atomic>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>
#include <vector>

using namespace glimora;
using namespace glimora::test;

namespace {

class PdfHelperClientTest : public ::testing::Test {
protected:
    QString write(const QString &name, const QByteArray &bytes) const
    {
        const QString file = QDir(dir_.path()).filePath(name);
        EXPECT_TRUE(writeFile(file, bytes));
        return file;
    }

    // The document the helper must still read after a failure.
    void expectReadsAGoodFile(PdfHelperClient &client, const char *after) const
    {
        // The ASSERT below guards the uses of page, but it returns from this method only; the
        // calling test goes on with its next case.
        const QString good = write(QStringLiteral("good.pdf"), PdfFixture::singlePage("612", "792").bytes());
        const auto page = client.firstPage(good);
        ASSERT_TRUE(page) << "header after " << after;
        EXPECT_EQ(page->size, QSizeF(612, 792)) << after;
        EXPECT_EQ(page->pageCount, 1) << after;
        // At full length the page would be 560 × 792 / 612 = 724.7 high. The image expected is 560
        // high, cut to the 1.0 passed as the last argument.
        const QImage image = client.renderFirstPage(good, 560, 1.0);
        EXPECT_EQ(image.size(), QSize(560, 560)) << "thumbnail after " << after;
    }

    PdfHelperFaults faults_;
    QTemporaryDir dir_;
};

TEST_F(PdfHelperClientTest, ReadsTheFirstPageAndRendersItOnWhite)
{
    PdfHelperClient client;
    PdfFixture fixture;
    // The first page is turned by 90, so its 612 × 792 is reported as 792 × 612. The second page
    // raises the count to 2 and must not affect the size.
    fixture.pages = {PdfPage{"612", "792", 90, std::nullopt}, PdfPage{}};
    const QString file = write(QStringLiteral("two.pdf"), fixture.bytes());

    const auto page = client.firstPage(file);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->size, QSizeF(792, 612));
    EXPECT_EQ(page->pageCount, 2);

    const QImage image = client.renderFirstPage(file, 960, 1.4);
    ASSERT_EQ(image.size(), QSize(960, 742)); // 612 × 960 / 792 = 741.8
    EXPECT_EQ(image.format(), QImage::Format_RGB32);
    // The page ends at 741.8, so row 741, the last one, is only partly covered by it and must
    // still come out fully white.
    EXPECT_EQ(image.pixel(480, 741), qRgb(255, 255, 255));
}

TEST_F(PdfHelperClientTest, FilesThatAreNotRegularPdfsGiveNothing)
{
    PdfHelperClient client;
    // The link made from this file leads to a sound PDF, so its refusal below is not about
    // content.
    const QString good = write(QStringLiteral("good.pdf"), PdfFixture().bytes());
    const QString link = QDir(dir_.path()).filePath(QStringLiteral("link.pdf"));
    ASSERT_TRUE(QFile::link(good, link));
    const QString fifo = QDir(dir_.path()).filePath(QStringLiteral("fifo.pdf"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);

    for (const QString &file : {write(QStringLiteral("text.pdf"), "hello"), write(QStringLiteral("png.pdf"), PngFixture(2, 2).bytes()),
                                QDir(dir_.path()).filePath(QStringLiteral("missing.pdf")), link, fifo, dir_.path()}) {
        EXPECT_FALSE(client.firstPage(file)) << qPrintable(file);
        EXPECT_TRUE(client.renderFirstPage(file, 560, 1.0).isNull()) << qPrintable(file);
    }
    expectReadsAGoodFile(client, "files that are not PDFs");
}

// Each failure costs its own file only: the helper is replaced and the next
// document is read and rendered as usual.
TEST_F(PdfHelperClientTest, ACrashOrHangOfTheHelperCostsOnlyThatFile)
{
    struct Case {
        const char *name;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"a crash", PdfFixture::withHelperFault("crash").bytes()},
        {"a page tree that lists itself (QtPdf hangs)", PdfFixture::selfListingPageTree()},
        {"a page tree 1,100 levels deep (QtPdf hangs)", PdfFixture::deepPageTree(1100)},
        {"running out of memory under the limit", PdfFixture::withHelperFault("exhaust-memory").bytes()},
        {"a reply longer than any reply may be", PdfFixture::withHelperFault("oversized-reply").bytes()},
        {"an image of another size than asked", PdfFixture::withHelperFault("mis-sized-reply").bytes()},
    };
    // The hanging documents hold the helper until the time limit, so two seconds keeps the test
    // short. The first setting, left empty here, is the helper's path.
    PdfHelperClient client({{}, std::chrono::seconds(2)});
    for (const Case &c : cases) {
        // The same bad file is asked for twice, first as an image and then as a header, so the
        // second request already meets a client that has just had a failure.
        const QString bad = write(QStringLiteral("bad.pdf"), c.bytes);
        EXPECT_TRUE(client.renderFirstPage(bad, 560, 1.0).isNull()) << c.name;
        EXPECT_FALSE(client.firstPage(bad)) << c.name;
        expectReadsAGoodFile(client, c.name);
    }
}

TEST_F(PdfHelperClientTest, CallersOnSeveralThreadsShareOneHelper)
{
    PdfHelperClient client;
    const QString file = write(QStringLiteral("good.pdf"), PdfFixture::singlePage("100", "200").bytes());
    // Atomic because four threads add to it: 4 callers with 10 requests make the 40 expected
    // below. Even callers read headers while odd ones render, so both kinds of request overlap.
    std::atomic<int> answered = 0;
    std::vector<std::thread> callers;
    for (int caller = 0; caller < 4; ++caller) {
        // The caller number is captured by value, as the loop changes it while the threads run.
        // The rest is captured by reference and outlives the threads, which are joined before the
        // test ends.
        callers.emplace_back([&, caller] {
            for (int request = 0; request < 10; ++request) {
                const bool ok = caller % 2 == 0 ? client.firstPage(file).has_value()
                                                : client.renderFirstPage(file, 560, 1.0).size() == QSize(560, 560);
                answered += ok ? 1 : 0;
            }
        });
    }
    for (std::thread &caller : callers)
        caller.join();
    EXPECT_EQ(answered, 40);
}

// With two helpers a document that hangs one leaves the other to everyone
// else; shutting the client down ends the hanging read at once, not at its
// limit, and every later request gets nothing.
TEST_F(PdfHelperClientTest, AHangingDocumentHoldsUpOnlyItsOwnHelperUntilShutDown)
{
    // Ten minutes is far longer than the test should take, so the hanging read cannot end by its
    // limit in the meantime. The 2 is the number of helpers.
    PdfHelperClient client({QString(), std::chrono::minutes(10), 2});
    const QString loop = write(QStringLiteral("loop.pdf"), PdfFixture::selfListingPageTree());
    std::atomic<bool> hangingEnded = false;
    // Not atomic, unlike the flag above: the thread writes it, and the test reads it only after
    // join, which orders the two. The flag is read while the thread may still be running.
    std::optional<PdfHelperProtocol::FirstPage> hanging;
    std::thread caller([&] {
        hanging = client.firstPage(loop);
        hangingEnded = true;
    });
    expectReadsAGoodFile(client, "a hanging document in the other helper");
    EXPECT_FALSE(hangingEnded.load());
    client.shutDown();
    caller.join(); // well before ten minutes
    EXPECT_FALSE(hanging);
    // A sound document, so the empty answer comes from the shutdown and not from the file.
    const QString good = write(QStringLiteral("later.pdf"), PdfFixture::singlePage("100", "200").bytes());
    EXPECT_FALSE(client.firstPage(good));
}

TEST_F(PdfHelperClientTest, AMissingHelperGivesNothing)
{
    // The path lies in the test's own folder, where nothing of that name is made. The document is
    // sound, so only the helper is at fault.
    PdfHelperClient client({QDir(dir_.path()).filePath(QStringLiteral("no-such-helper")), std::chrono::seconds(2)});
    const QString file = write(QStringLiteral("good.pdf"), PdfFixture().bytes());
    EXPECT_FALSE(client.firstPage(file));
    EXPECT_TRUE(client.renderFirstPage(file, 560, 1.0).isNull());
}

} // namespace
