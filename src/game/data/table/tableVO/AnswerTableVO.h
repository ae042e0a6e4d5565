#pragma once

#include <string>

// One quiz question: its text, four choices and the right choice or
// choices ("1,3" for A and C).
class AnswerTableVO {
public:
    int id = 0;
    std::string quest;
    std::string answerA, answerB, answerC, answerD;
    std::string trueAnswer;
};
