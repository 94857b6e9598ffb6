#include "platform/message_box.h"

#include <gtest/gtest.h>

namespace {

using namespace veska::platform;

TEST(MessageBoxesTest, RecordingBoxesCatchTheTextWhileInstalled) {
    RecordingMessageBoxes recorder;
    setMessageBoxes(&recorder);
    messageBoxes().information(QStringLiteral("Value out of range"));
    setMessageBoxes(nullptr);
    EXPECT_EQ(recorder.shown, QStringList{QStringLiteral("Value out of range")});
    EXPECT_NE(&messageBoxes(), &recorder);
}

} // namespace
