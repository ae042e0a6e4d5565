#pragma once

// The quiz's goals by player level: right answers that finish a run, wrong
// ones that end it, the run's experience and its seconds.
class AnswerRewardTableVO {
public:
    int lv = 0;
    int totalNum = 0;
    int errorNum = 0;
    int totalExp = 0;
    int time = 0;
};
