#include "platform/message_box.h"

#include <gtest/gtest.h>

namespace {

using namespace veska::platform;

TEST(MessageBoxesTest, RecordingBoxesCatchTextsAndAnswerWhileInstalled) {
    RecordingMessageBoxes recorder;
    recorder.answers = {MessageBoxes::Answer::No};
    {
        ScopedMessageBoxes installed(recorder);
        messageBoxes().information(QStringLiteral("Value out of range"));
        messageBoxes().error(QStringLiteral("Floating point overflow"));
        EXPECT_EQ(messageBoxes().confirm(QStringLiteral("Save?")), MessageBoxes::Answer::No);
        EXPECT_EQ(messageBoxes().confirm(QStringLiteral("Again?")), MessageBoxes::Answer::Cancel);
    }
    EXPECT_EQ(recorder.texts(),
              (QStringList{"Value out of range", "Floating point overflow", "Save?", "Again?"}));
    EXPECT_EQ(recorder.shown[1].kind, RecordingMessageBoxes::Kind::Error);
    EXPECT_NE(&messageBoxes(), &recorder);
}

} // namespace
