#include "foundation/phrase_breaks.h"

#include <QTextBoundaryFinder>
#include <gtest/gtest.h>

namespace glimora {
namespace {

// `text` with "|" wherever a line may still break.
QString phrasesOf(const QString &text)
{
    const QList<qsizetype> holds = phraseHolds(text);
    QTextBoundaryFinder lines(QTextBoundaryFinder::Line, text);
    QString marked;
    qsizetype from = 0;
    for (qsizetype at = lines.toNextBoundary(); at > 0; at = lines.toNextBoundary()) {
        marked += text.mid(from, at - from);
        if (at < text.size() && !holds.contains(at))
            marked += QLatin1Char('|');
        from = at;
    }
    return marked;
}

TEST(PhraseBreaks, JapaneseBreaksOnlyBetweenPhrases)
{
    const struct {
        const char *text;
        const char *phrases;
    } cases[] = {
        // A compound and its particle stay whole; so does a Latin name with its particle.
        {"Glimora の置き場所を選ぶ", "Glimora の|置き場所を|選ぶ"},
        // Verb endings stay with their verb.
        {"まだ何もインデックスされていません", "まだ|何も|インデックスされていません"},
        // After "、" and "。"; a number keeps its counter.
        {"保存され、1 件のキャプチャ。次へ", "保存され、|1 件の|キャプチャ。|次へ"},
        // A particle after a quoted word belongs to it.
        {"「設定」→「プライバシー」でオフ", "「設定」|→|「プライバシー」で|オフ"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(phrasesOf(QString::fromUtf8(c.text)), QString::fromUtf8(c.phrases)) << c.text;
}

TEST(PhraseBreaks, TextWithoutKanaIsLeftAsItIs)
{
    for (const char *text : {"Choose where Glimora lives", "选择 Glimora 的存放位置", "Glimora를 둘 위치 선택", ""}) {
        EXPECT_TRUE(phraseHolds(QString::fromUtf8(text)).isEmpty()) << text;
        EXPECT_EQ(withPhrasesHeld(QString::fromUtf8(text)), QString::fromUtf8(text)) << text;
    }
    // The holds are word joiners, and nothing else changes.
    const QString japanese = QStringLiteral("置き場所を選ぶ");
    const QString held = withPhrasesHeld(japanese);
    EXPECT_GT(held.size(), japanese.size());
    EXPECT_EQ(QString(held).remove(QChar(0x2060)), japanese);
}

} // namespace
} // namespace glimora
